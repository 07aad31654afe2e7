/*
 * Sends touches to the lab scene and checks which clips hear which events, and in what order.
 * watch logs the events of a clip, and heard hands over the log and empties it, so each
 * expectation covers what came since the last one. touched_at asks instead which clip a press
 * lands on.
 */
#include "tests/support/lab.hpp"

namespace tamsel {
namespace {

class pointer : public lab_visit {
protected:
    pointer() { app().set_input_mode(input_mode::touch_points); }

    /// Notes every event on the clip as its name, a space and the event's name.
    void watch(const std::string& name) {
        // The names must stand in the order of the event enum, because the position in this list
        // is cast to the event; a name out of place would label another event.
        const std::array names{"touch_begin", "touch_end", "move",  "over",    "out",
                               "roll_over",   "roll_out",  "press", "release", "click"};
        for (int kind = 0; const char* called : names) {
            get(name).on(static_cast<event>(kind++),
                         [=, this] { log_.push_back(name + " " + called); });
        }
    }

    std::vector<std::string> heard() { return std::exchange(log_, {}); }

    std::string touched_at(point place) {
        // This stays when the press never reaches the root, as at x = -5, beside the stage.
        std::string name = "nothing";
        const clip root = get("lab");
        root.on(event::press, [&] { name = root.event_target().name(); });
        tap(place);
        // The handler refers to the local name, so it has to go before this function returns.
        root.off(event::press);
        return name;
    }

private:
    std::vector<std::string> log_;
};

TEST_F(pointer, a_tap_raises_its_events_in_order) {
    watch("left");
    press("left");
    EXPECT_THAT(heard(), ElementsAre("left touch_begin", "left move", "left roll_over", "left over",
                                     "left press"));
    lift("left");
    EXPECT_THAT(heard(), ElementsAre("left touch_end", "left release", "left click", "left out",
                                     "left roll_out"));
}

TEST_F(pointer, passing_between_parts_is_over_and_out_but_no_roll) {
    // Watching starts after the pointer has arrived, which keeps the events of entering out of the
    // log.
    hover("left");
    watch("pair");
    hover("right");
    EXPECT_THAT(heard(), ElementsAre("pair move", "pair out", "pair over"));
}

TEST_F(pointer, a_click_arises_on_the_innermost_clip_under_both_press_and_release) {
    watch("pair");
    watch("right");
    // The press is on left and the release on right, so the innermost clip under both is their
    // parent, pair.
    drag("left", "right");
    EXPECT_THAT(heard(), AllOf(Contains("pair click"), Not(Contains("right click"))));
}

TEST_F(pointer, finds_the_topmost_body_that_takes_input) {
    EXPECT_EQ(touched_at({500, 200}), "pair") << "a group is its parent's body";
    EXPECT_EQ(touched_at({300, 400}), "cover") << "the inert clip above lets it through";
    EXPECT_EQ(touched_at({480, 400}), "windowed");
    EXPECT_EQ(touched_at({520, 400}), "") << "outside the window lies the root";
    EXPECT_EQ(touched_at({-5, 100}), "nothing");

    get("masked").set_mask(get("round_mask"));
    EXPECT_EQ(touched_at({950, 400}), "masked");
    EXPECT_EQ(touched_at({995, 400}), "");

    get("pair").set_pointer_input(false);
    get("left").set_opacity(0);
    get("right").set_visible(false);
    // With its own input off, the pair is passed over between its parts, but its children still
    // answer. A wholly transparent clip is found, an invisible one is not.
    EXPECT_EQ(touched_at({500, 100}), "");
    EXPECT_EQ(touched_at({400, 100}), "left");
    EXPECT_EQ(touched_at({600, 100}), "");
}

TEST_F(pointer, a_second_finger_only_begins_and_ends_touches) {
    watch("right");
    // Finger 1 is down first and leads, so finger 2 brings right no press, move or click.
    press("left", 1);
    press("right", 2);
    move_to("right", 2);
    lift("left", 1);
    lift("right", 2);
    EXPECT_THAT(heard(), ElementsAre("right touch_begin", "right touch_end"));
}

TEST_F(pointer, a_dragged_clip_keeps_its_grip_and_hears_its_release_anywhere) {
    const clip carried = get("carried");
    int releases = 0;
    carried.on(event::press, [&] { carried.start_drag(); });
    carried.on(event::release, [&] { ++releases; });
    watch("cover");

    // The grip is 10 across and 20 down from the clip's middle at (100, 400). That offset is kept,
    // so the clip ends at (300, 400) and not under the finger.
    drag(point{110, 420}, point{310, 420});
    EXPECT_THAT(position("carried"), is_at({300, 400}));
    EXPECT_THAT(heard(), IsEmpty());

    carried.tween({.position = point{100, 400}}, 1s);
    wait(500ms);
    drag("carried", point{-300, 900});
    // Long enough for the glide to have finished, so a tween still alive would have pulled the
    // clip away.
    wait(1s);
    EXPECT_THAT(position("carried"), is_at({-300, 900})) << "picking it up ended its glide";
    EXPECT_EQ(releases, 2);
}

TEST_F(pointer, losing_the_focus_releases_without_a_click) {
    press("left");
    watch("left");
    run.world().lose_focus();
    // The focus went first and has already released the clip, so this lift adds neither a second
    // release nor a click.
    lift("left");
    EXPECT_THAT(heard(), ElementsAre("left release", "left out", "left roll_out"));
}

TEST_F(pointer, a_handler_on_the_stage_is_wired_once_and_goes_with_its_clip) {
    int presses = 0;
    get("early").on_stage(event::press, [&] { ++presses; });
    get("early").on_stage(event::press, [&] { ++presses; });
    tap(point{-5, -5});
    get("film").go_and_stop(8);
    tap("cover");
    EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace tamsel
