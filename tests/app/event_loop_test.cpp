/*
 * Feeds made-up SDL events to the real event loop and checks how the stage responds to fingers,
 * mouse buttons, lost focus and a closing window. The fixture converts stage places to display
 * places, pushes one event at a time and runs the loop once; false from that run means that the
 * program should end. Several tests read the launcher's frame, which is 1 at the start and 21 once
 * the lesson is open.
 */
#include "app/event_loop.hpp"

#include "platform/stage/content_unit.hpp"
#include "tests/support/visit.hpp"

namespace tamsel {
namespace {

/// The real loop on SDL's displayless driver, 1024 by 768, and with no sound device.
class real_loop : public testing::Test {
protected:
    real_loop() {
        // SDL picks its drivers when it is initialised, so both variables must be set before the
        // loop is built.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "none at all", 1);
        app = std::make_unique<event_loop>(built_content());
    }

    /// The stage is 576 pixels high, below a margin of 96.
    static point on_display(point place) {
        // The stage's 1130 by 636 units shrink to 1024 by 576 pixels, centred in 768. So (430,
        // 165) lands at about (389.7, 245.4).
        return {place.x * 1024 / 1130, 96 + place.y * 576 / 636};
    }

    bool send(SDL_Event happened) {
        SDL_PushEvent(&happened);
        return app->run_once();
    }

    bool finger(SDL_EventType type, point place, SDL_FingerID id = 7) {
        SDL_Event happened{};
        happened.tfinger.type = type;
        happened.tfinger.fingerId = id;
        // SDL gives finger places as fractions of the window from 0 to 1, whereas the mouse events
        // below carry whole pixels.
        happened.tfinger.x = static_cast<float>(on_display(place).x / 1024);
        happened.tfinger.y = static_cast<float>(on_display(place).y / 768);
        return send(happened);
    }

    // If the loop ends on the press, the release is never sent and the result is false.
    bool touch(point place) { return finger(SDL_FINGERDOWN, place) && finger(SDL_FINGERUP, place); }

    void click(Uint8 button, point place) {
        for (const SDL_EventType type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event happened{};
            happened.button.type = type;
            happened.button.button = button;
            happened.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            happened.button.x = static_cast<int>(on_display(place).x);
            happened.button.y = static_cast<int>(on_display(place).y);
            send(happened);
        }
    }

    int launcher_frame() const { return app->world().root()->frames()->frame(); }

    static constexpr point lesson_2{430,
                                    165};  // near its top edge, which a wrong margin would miss
    static constexpr point home{54, 590};
    static constexpr point mute{1078, 36};
    static constexpr point exit{52, 38};

    std::unique_ptr<event_loop> app;
};

TEST_F(real_loop, fingers_open_a_lesson_mute_go_home_and_quit) {
    touch(lesson_2);
    EXPECT_EQ(launcher_frame(), 21);
    EXPECT_NE(app->world().start_unit()->loaded().at(0)->root(), nullptr);

    // Finger 1 goes down away from the home button and is only dragged onto it. Lifting it there
    // must not count as a tap, so the lesson stays open at frame 21.
    finger(SDL_FINGERDOWN, {500, 300}, 1);
    finger(SDL_FINGERMOTION, home, 1);
    EXPECT_THAT(app->world().input().position(), is_at(home));
    touch(mute);
    finger(SDL_FINGERUP, home, 1);
    EXPECT_EQ(app->world().sounds().volume(), 0) << "a second finger can mute";
    EXPECT_EQ(launcher_frame(), 21);

    // Home keeps the loop running; only exit ends it.
    EXPECT_TRUE(touch(home));
    EXPECT_FALSE(touch(exit));
}

TEST_F(real_loop, the_left_button_is_a_touch_and_closing_the_window_quits) {
    click(SDL_BUTTON_RIGHT, lesson_2);
    EXPECT_EQ(launcher_frame(), 1);
    click(SDL_BUTTON_LEFT, lesson_2);
    EXPECT_EQ(launcher_frame(), 21);

    SDL_Event closed{};
    closed.type = SDL_QUIT;
    EXPECT_FALSE(send(closed));
}

TEST_F(real_loop, a_press_is_forgotten_when_the_focus_goes) {
    finger(SDL_FINGERDOWN, exit);
    SDL_Event lost{};
    lost.window.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    send(lost);
    // Without the loss of focus this release would complete a tap on exit and end the loop.
    EXPECT_TRUE(finger(SDL_FINGERUP, exit));
}

TEST_F(real_loop, the_cursor_shows_only_while_a_mouse_is_in_use) {
    const auto cursor_shows_after_moving = [this](int distance) {
        SDL_Event moved{};
        moved.motion.type = SDL_MOUSEMOTION;
        moved.motion.xrel = distance;
        send(moved);
        send(moved);  // the cursor changes with the next picture
        return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE;
    };
    // A motion event that covers no distance does not count as using the mouse, so the cursor
    // stays hidden.
    EXPECT_FALSE(cursor_shows_after_moving(0)) << "the window has only opened under it";
    EXPECT_TRUE(cursor_shows_after_moving(3));
    touch(mute);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
}

TEST(pacing, catches_up_on_a_delay_but_not_on_a_stall) {
    // The 300 ms delay is made up in full, although it is longer than 40 ms. A whole minute is cut
    // to 40 ms, so the stage does not race through it.
    EXPECT_EQ(time_to_pass(300ms, 40ms), 300ms);
    EXPECT_EQ(time_to_pass(1min, 40ms), 40ms);
    EXPECT_EQ(time_to_pass(1min, std::nullopt), 1min) << "at rest, a long sleep is no stall";
}

}  // namespace
}  // namespace tamsel
