// How long the course's pictures take, and how much memory it needs, on the real content. Each
// benchmark's time is that of its slowest picture. scripts/bench runs each in a process of its own.

#include <benchmark/benchmark.h>

#include <fstream>

#include "stopwatch.hpp"
#include "tests/support/tour.hpp"

namespace tamsel {
namespace {

using visit = std::function<void(learner&, stopwatch&)>;
using selection = std::function<bool(const picture_time&)>;

bool any_picture(const picture_time& /*picture*/) {
    return true;
}

// The stopwatch marks a picture as following a gesture when no time passed before it, so what
// remains here are pictures drawn as time went on.
bool is_frame(const picture_time& picture) {
    return !picture.after_gesture;
}

/// Makes the visit three times. The visits are alike picture for picture, so taking each picture's
/// middle time leaves out the moments when the machine was busy with something else.
void time_pictures(benchmark::State& state, const visit& make,
                   const selection& chosen = any_picture, int height = 1080) {
    // One list for each visit. The same index must mean the same picture in all three, which holds
    // because the same selection filters them.
    std::array<std::vector<picture_time>, 3> runs;
    for (auto& pictures : runs) {
        // A new learner for each visit, so that nothing left from the visit before can make the
        // next one differ.
        learner child;
        // The width follows from 16:9, so 1080 gives 1920 and 2160 gives 3840.
        stopwatch watch(child, height * 16 / 9, height);
        make(child, watch);
        std::ranges::copy_if(watch.pictures(), std::back_inserter(pictures), chosen);
    }
    std::vector<picture_time> typical = runs[0];
    for (std::size_t i = 0; i < typical.size(); ++i) {
        const auto [low, high] =
            std::minmax(runs[1].at(i).milliseconds, runs[2].at(i).milliseconds);
        // Clamping the first time between the other two yields the middle of the three. Times of
        // 40, 9 and 12 ms give bounds of 9 and 12, and so 12; times of 10, 9 and 12 leave the 10
        // as it is.
        typical[i].milliseconds = std::clamp(typical[i].milliseconds, low, high);
    }
    // In rising order the slowest picture is the last and the median lies in the middle. The visit
    // must yield at least one chosen picture, or neither exists.
    std::ranges::sort(typical, {}, &picture_time::milliseconds);

    for ([[maybe_unused]] auto once : state) {
        // The measuring is already done, so the loop only reports it, in seconds: 12.5 ms becomes
        // 0.0125.
        state.SetIterationTime(typical.back().milliseconds / 1000);
    }
    state.counters["median_ms"] = typical[typical.size() / 2].milliseconds;
    state.counters["pictures"] = static_cast<double>(typical.size());
    state.SetLabel("slowest in " + typical.back().unit);
}

/// "VmRSS:" is the resident memory now, and "VmHWM:" the most that it has been.
double memory_in_mib(std::string_view key) {
    // Reads word by word up to the key, and then the number after it, which is in KiB: 51200 gives
    // 50. Without the key the reading fails and the result is 0.
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != key;) {
    }
    double kib = 0;
    status >> kib;
    return kib / 1024;
}

void whole_tour(learner& child, stopwatch& /*watch*/) {
    for (int lesson = 1; lesson <= 7; ++lesson) {
        tour_lesson(child, lesson);
    }
}

/// Carries the clip round the card.
void carry(learner& child, stopwatch& watch, const std::string& item, duration between_moves) {
    child.press(item);
    // Drops what was timed up to and including the press, so that only the carrying counts.
    watch.restart();
    for (int step = 0; step < 1600; ++step) {
        // The path stays between 115 and 1015 across and between 170 and 490 down. The two
        // divisors differ, so a round takes about 251 steps across but 346 down, and the clip does
        // not keep to one closed loop.
        child.move_to(point{565 + 450 * std::sin(step / 40.0), 330 + 160 * std::cos(step / 55.0)});
        child.wait(between_moves);
    }
}

void new_slide(benchmark::State& state) {
    // The member pointer serves as the selection: it picks the pictures where the learner's list
    // of units has changed.
    time_pictures(state, whole_tour, &picture_time::shows_new_unit);
}

void any_other_gesture(benchmark::State& state) {
    time_pictures(state, whole_tour, [](const picture_time& each) {
        return each.after_gesture && !each.shows_new_unit;
    });
}

void any_frame(benchmark::State& state) {
    time_pictures(state, whole_tour, is_frame);
}

void any_frame_at_2160(benchmark::State& state) {
    time_pictures(state, whole_tour, is_frame, 2160);
}

void drag_on_match_board(benchmark::State& state) {
    time_pictures(state, [](learner& child, stopwatch& watch) {
        child.open_slide(3, 14);
        // This wait is not timed, since carry restarts the stopwatch after its press.
        child.wait(6s);
        carry(child, watch, "drag_21", 0s);
    });
}

void tallest_panel_over_a_moving_step(benchmark::State& state) {
    time_pictures(state, [](learner& child, stopwatch& watch) {
        child.open_slide(1, 1);
        watch.restart();
        // Twelve taps in turn on the two controls, with a second of frames after each.
        for (int round = 0; round < 6; ++round) {
            for (const char* control : {"TG_movBtn", "mnj_19/cross_btn"}) {
                child.tap(control);
                child.wait(1s);
            }
        }
    });
}

void fruits_gliding_while_one_tints(benchmark::State& state) {
    time_pictures(state, [](learner& child, stopwatch& watch) {
        child.open_slide(6, 6);
        watch.restart();
        child.wait(500ms);
        // The hover comes half a second in, and the 2.5 s after it are timed together with the
        // time before.
        child.hover("fruit_1");
        child.wait(2500ms);
    });
}

void parity_sort_with_a_tile_carried(benchmark::State& state) {
    time_pictures(state, [](learner& child, stopwatch& watch) {
        child.open_slide(4, 8);
        child.tap("Start_btn");
        child.wait(1s);
        // At 16 ms a move the 1600 moves span 25.6 s of the stage's time, so what runs by the
        // clock goes on during the carrying.
        carry(child, watch, "num_37", 16ms);
    });
}

void result_panel_at_the_end_of_time(benchmark::State& state) {
    time_pictures(state, [](learner& child, stopwatch& watch) {
        child.open_slide(4, 8);
        child.tap("Start_btn");
        child.wait(119s);
        // Restarting 119 s after the tap leaves only the 3 s around the end of the game's time to
        // be measured.
        watch.restart();
        child.wait(3s);
    });
}

void fifty_boxes_building_up(benchmark::State& state) {
    time_pictures(state, [](learner& child, stopwatch& watch) {
        child.open_slide(4, 9);
        watch.restart();
        child.wait(5s);
    });
}

/// Leaves 200 copies behind by tapping two buttons in turn, and times the frames meanwhile.
void copies_left_behind(benchmark::State& state, int lesson, int slide, const char* there,
                        const char* back) {
    // Lives outside the visit because the visit is made three times; the largest growth of the
    // three is reported.
    double growth = 0;
    const auto pile_up = [&](learner& child, stopwatch& watch) {
        child.open_slide(lesson, slide);
        child.wait(5s);
        // Read after the slide has had 5 s, so that opening it does not count as growth.
        const double before = memory_in_mib("VmRSS:");
        watch.restart();
        for (int copy = 0; copy < 200; ++copy) {
            child.tap(copy % 2 == 0 ? there : back);
            child.wait(200ms);
        }
        child.wait(10s);
        growth = std::max(growth, memory_in_mib("VmRSS:") - before);
    };
    // Only frames are chosen, so the pictures that answer the 200 taps themselves are left out.
    time_pictures(state, pile_up, is_frame);
    state.counters["more_MiB"] = growth;
}

void twenty_tours(benchmark::State& state) {
    learner child;
    // Takes the place of the stopwatch and moves in steps of at most 250 ms: 600 ms passes as 250,
    // 250 and 100. The loop tests at its end, so a gesture with no time still gets one step and
    // one repaint.
    child.pass_time = [&child](duration time) {
        do {
            child.run.world().advance(std::min<duration>(time, 250ms));
            child.run.repaint();
            time -= 250ms;
        } while (time > 0s);
    };
    double most = 0;
    const auto note_memory = [&most](auto, const auto&) {
        most = std::max(most, memory_in_mib("VmRSS:"));
    };
    for ([[maybe_unused]] auto once : state) {
        std::vector<double> after;
        for (int round = 0; round < 20; ++round) {
            for (int lesson = 1; lesson <= 7; ++lesson) {
                tour_lesson(child, lesson, note_memory);
            }
            child.run.take_trace();
            child.run.take_sounds();
            after.push_back(memory_in_mib("VmRSS:"));
        }
        // The system's own peak also covers moments between the samples. It counts from the start
        // of the process, so earlier work in the same process would show in it.
        state.counters["most_MiB"] = std::max(most, memory_in_mib("VmHWM:"));
        // Measured from the second round, so that what is loaded once in the first does not pass
        // for growth.
        state.counters["growth_2_to_20_MiB"] = after.back() - after[1];
    }
}

void slowest_picture(benchmark::internal::Benchmark* each) {
    // One iteration is enough, as the visits run before the timing loop and more rounds would only
    // repeat the same figure.
    each->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(new_slide)->Apply(slowest_picture);
BENCHMARK(any_other_gesture)->Apply(slowest_picture);
BENCHMARK(any_frame)->Apply(slowest_picture);
BENCHMARK(any_frame_at_2160)->Apply(slowest_picture);
BENCHMARK(drag_on_match_board)->Apply(slowest_picture);
BENCHMARK(tallest_panel_over_a_moving_step)->Apply(slowest_picture);
BENCHMARK(fruits_gliding_while_one_tints)->Apply(slowest_picture);
BENCHMARK(fifty_boxes_building_up)->Apply(slowest_picture);
BENCHMARK(result_panel_at_the_end_of_time)->Apply(slowest_picture);
BENCHMARK(parity_sort_with_a_tile_carried)->Apply(slowest_picture);
BENCHMARK_CAPTURE(copies_left_behind, frame_hub, 1, 7, "nxt_btn", "pre_btn")
    ->Apply(slowest_picture);
BENCHMARK_CAPTURE(copies_left_behind, label_hub, 4, 9, "reloadBtn", "reloadBtn")
    ->Apply(slowest_picture);
// Without manual time, so the library's own clock measures the twenty rounds as a whole.
BENCHMARK(twenty_tours)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tamsel
