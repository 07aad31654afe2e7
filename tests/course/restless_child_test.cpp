/*
 * Plays each lesson as an erratic child would, with random gestures from several fingers and the
 * mouse. A visit opens the lesson or one of its slides, makes 150 gestures with a repaint now and
 * then, and compares the picture with a fresh one. It then lifts all fingers and goes home, where
 * nothing may still be dragged, loaded or reported as a fault.
 */
#include <random>

#include "tests/support/effort.hpp"
#include "tests/support/pixels.hpp"
#include "tests/support/visit.hpp"

namespace tamsel {
namespace {

void gather_controls(const node& item, std::vector<point>& places) {
    // An invisible item hides its whole subtree, so its children are not searched either.
    if (item.look().visible) {
        if (item.hand_cursor()) {
            places.push_back(item.bounds_on_stage().centre());
        }
        for (const auto& child : item.children()) {
            gather_controls(*child, places);
        }
    }
}

/// Taps, drags and waits at random, with up to three fingers and the mouse. Most of it is aimed at
/// controls, or the exercises would hardly be touched.
class restless_child : public course_visit, public testing::WithParamInterface<int> {
protected:
    // Gives 0 to `limit - 1`. The limit must not be zero, which is why `somewhere` tests for an
    // empty list before picking from it.
    unsigned below(std::size_t limit) { return static_cast<unsigned>(random_() % limit); }

    void gesture() {
        stage& world = run.world();
        const finger_id finger = std::array<finger_id, 4>{0, 1, 2, mouse_finger}[below(4)];
        const unsigned kind = below(100);
        // Of a hundred gestures about 40 are taps, 20 drags, 16 lone presses, moves or releases, 1
        // a loss of focus and 23 waits. The lone ones leave fingers down across later gestures.
        if (kind < 40) {
            const point place = somewhere();
            world.finger_down(finger, place);
            world.finger_up(finger, place);
        } else if (kind < 60) {
            world.finger_down(finger, somewhere());
            world.finger_move(finger, somewhere());
            world.finger_up(finger, somewhere());
        } else if (kind < 64) {
            world.finger_down(finger, somewhere());
        } else if (kind < 70) {
            world.finger_move(finger, somewhere());
        } else if (kind < 76) {
            world.finger_up(finger, somewhere());
        } else if (kind < 77) {
            world.lose_focus();
        } else {
            // Only a roll of 99 allows a wait of up to 70 seconds; rolls from 77 to 98 stay below
            // 700 ms.
            wait(std::chrono::milliseconds(below(kind < 99 ? 700 : 70'000)));
        }
    }

    void lift_everything() {
        // A visit can end with any of these still pressed, and a held finger could disturb the way
        // home.
        for (const finger_id finger : {finger_id{0}, finger_id{1}, finger_id{2}, mouse_finger}) {
            lift(point{565, 5}, finger);
        }
    }

private:
    point somewhere() {
        std::vector<point> controls;
        gather_controls(at("index"), controls);
        // The deck's buttons and home would end most visits at once.
        if (below(20) != 0) {
            std::erase_if(controls, [](point p) { return p.y > 552 && (p.x > 880 || p.x < 90); });
        }
        if (controls.empty() || below(3) == 0) {
            // Covers -50 to 1179 across and -50 to 685 down, so some gestures fall outside the
            // stage.
            return {below(1230) - 50.0, below(736) - 50.0};
        }
        return controls[below(controls.size())] + point{below(21) - 10.0, below(21) - 10.0};
    }

    // Multiplying by seven keeps the lessons apart: seed 3 gives 22 to 28, and seed 4 gives 29 to
    // 35.
    std::mt19937 random_{random_seed() * 7 + static_cast<unsigned>(GetParam())};
};

// TAMSEL_GESTURES asks for a longer run; it is shared out among the seven lessons.
TEST_P(restless_child, breaks_nothing_and_can_always_go_home) {
    constexpr unsigned gestures_a_visit = 150;
    const int lesson = GetParam();
    const int slides = std::array{7, 6, 15, 10, 1, 7, 6}.at(static_cast<std::size_t>(lesson - 1));
    const unsigned gestures = setting_or("TAMSEL_GESTURES", 21'000) / 7;

    // By default each lesson gets 3,000 gestures, which makes 20 visits. The first visit with a
    // failure is the last.
    for (unsigned visit = 0; visit * gestures_a_visit < gestures && !HasFailure(); ++visit) {
        SCOPED_TRACE(numbered("visit ", static_cast<int>(visit)));
        // Slide 0 stands for opening the lesson itself. Lesson 3 has 15 slides, so its visits 0 to
        // 15 cover them all and visit 16 starts over.
        const int slide = static_cast<int>(visit) % (slides + 1);
        slide == 0 ? open_lesson(lesson) : open_slide(lesson, slide);
        for (unsigned count = 0; count < gestures_a_visit; ++count) {
            gesture();
            if (below(12) == 0) {
                run.repaint(377, 212);
            }
        }
        EXPECT_TRUE(matches_a_fresh_picture(run, 377, 212));

        lift_everything();
        EXPECT_EQ(run.world().input().dragged(), nullptr);
        EXPECT_FALSE(has("Line_draw") && at("Line_draw").bounds());
        go_home();
        EXPECT_THAT(units(), ElementsAre("index"));
        EXPECT_THAT(run.take_faults(), IsEmpty());
        run.take_trace();
        run.take_sounds();
    }
}

INSTANTIATE_TEST_SUITE_P(lesson, restless_child, testing::Range(1, 8),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace tamsel
