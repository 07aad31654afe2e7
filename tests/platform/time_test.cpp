/*
 * Runs tweens, timers and sounds of the lab scene against a clock that moves only as far as wait
 * tells it, so values can be checked at exact moments. The three fixture names stand for the same
 * lab visit and merely group the tests.
 */
#include "tests/support/lab.hpp"

namespace tamsel {
namespace {

using tweens = lab_visit;
using timers = lab_visit;
using sounds = lab_visit;

TEST_F(tweens, follow_their_curves) {
    struct sample {
        easing curve;
        duration after;
        double x;
    };
    // Bounce turns at elevenths of its length, which 1100 ms puts on round times: it first lands
    // at 4/11, or 400 ms, and dips to 75 at 6/11, or 600 ms. Halfway, quad gives 1 - 0.5² = 0.75
    // and cubic 1 - 0.5³ = 0.875.
    for (const auto& [curve, after, x] : std::to_array<sample>({
             {ease::quad_out, 550ms, 75},
             {ease::cubic_out, 550ms, 87.5},
             {ease::bounce_out, 400ms, 100},
             {ease::bounce_out, 600ms, 75},
             {ease::bounce_out, 900ms, 93.75},
             {ease::bounce_out, 1050ms, 98.4375},
             {ease::bounce_out, 1100ms, 100},
         })) {
        get("carried").set_position({0, 0});
        get("carried").tween({.position = point{100, 0}}, 1100ms, curve);
        wait(after);
        EXPECT_THAT(position("carried"), is_at({x, 0})) << after.count();
    }
}

TEST_F(tweens, the_latest_takes_over_its_own_property_from_the_value_reached) {
    const clip carried = get("carried");
    carried.tween({.position = point{500, 400}, .size = extent{50, 200}}, 1s);
    wait(500ms);
    carried.tween({.position = point{0, 400}}, 2s);
    wait(1s);
    // With the default curve, half the time covers three quarters of the way: from 100 to 400 in
    // the first tween, then from 400 down to 100 in the second. The size runs on to its end
    // untouched.
    EXPECT_THAT(position("carried"), is_at({100, 400}));
    EXPECT_EQ(carried.size(), (extent{50, 200}));
}

TEST_F(tweens, a_fade_hides_at_0_and_needs_its_plug_in) {
    get("left").tween({.fade = 0}, 100ms);
    EXPECT_THAT(run.take_faults(), ElementsAre(HasSubstr("plug-in")));

    app().activate(tween_plugin_set);
    get("left").tween({.fade = 0}, 100ms);
    get("right").tween({.opacity = 0}, 100ms);
    wait(100ms);
    EXPECT_FALSE(at("left").look().visible);
    EXPECT_TRUE(at("right").look().visible);

    get("left").tween({.fade = 1}, 1s);
    // A fade upwards shows the clip from its start, not when it is done.
    wait(1ms);
    EXPECT_TRUE(sees("left"));
}

TEST_F(timers, keep_their_count_when_stopped_and_end_with_their_clip) {
    std::string ticks;
    const timer clock = get("early").make_timer(800ms, 3);
    clock.on_tick([&] {
        ticks += 'a';
        // True in the first tick alone, as each tick adds two letters.
        if (ticks.size() == 1) {
            clock.stop();
        }
    });
    clock.on_tick([&] { ticks += 'b'; });
    clock.start();
    wait(10s);
    EXPECT_EQ(ticks, "ab") << "stopping inside a tick lets the tick finish";

    // Two of the three ticks are left, and starting again uses up just those.
    clock.start();
    wait(10s);
    EXPECT_EQ(ticks, "ababab");

    clock.reset();
    clock.start();
    // One tick of the fresh count; then leaving the span of early ends the timer with two to go.
    wait(800ms);
    get("film").go_and_stop(8);
    wait(10s);
    EXPECT_EQ(ticks, "abababab");
}

TEST_F(sounds, a_stop_spares_what_the_same_turn_starts) {
    const clip talker = get("talker");
    get("cover").on(event::click, [&] {
        talker.go_and_stop(2);
        app().stop_all_sound();
    });
    get("left").on(event::click, [&] { app().stop_all_sound(); });

    tap("cover");
    EXPECT_EQ(voice(), "This is the first line.");
    tap("left");
    EXPECT_EQ(voice(), "");
}

TEST_F(sounds, a_voice_ends_only_by_another_voice_or_by_running_out) {
    const clip talker = get("talker");
    talker.go_and_play(2);
    wait({});
    wait_frames(2);
    // The clip goes while its second line is being spoken, and the line is heard to its end.
    talker.remove();
    wait(100ms);
    EXPECT_THAT(run.take_sounds(), ElementsAre("This is the first line.", "Another line.", ""));
    EXPECT_EQ(voice(), "Another line.");
    wait(2s);
    EXPECT_EQ(voice(), "");
}

}  // namespace
}  // namespace tamsel
