/*
 * Moves the clips of the lab scene along their timelines and checks which children exist, where
 * they lie and which scripts run. A clip held in a variable tests false once that clip is gone,
 * even if a new one of the same name has taken its place, so the tests look at both the variable
 * and the name.
 */
#include "tests/support/lab.hpp"

namespace tamsel {
namespace {

using timelines = lab_visit;

TEST_F(timelines, advance_24_times_a_second_however_time_is_cut) {
    // 10,000 slices of 7 ms are 70 s, or 1680 frames. No slice is a whole part of a frame, so a
    // remainder dropped each time would show up as missing frames.
    for (int slice = 0; slice < 10'000; ++slice) {
        wait(7ms);
    }
    EXPECT_EQ(frame("looping"), 1) << "1680 frames are 240 loops of 7";
    wait_frames(3);
    EXPECT_EQ(frame("looping"), 4);
    EXPECT_EQ(frame("film"), 1) << "a drawn hold stops it";
}

TEST_F(timelines, a_clip_lasts_as_long_as_its_span) {
    const clip film = get("film");
    const clip early = film.child("early");
    const clip lasting = film.child("lasting");
    early.raise();

    film.go_and_stop(4);
    EXPECT_TRUE(early);
    film.go_and_stop("middle");
    EXPECT_FALSE(early) << "raising it does not save it";
    // Going back makes a new early, but lasting has been there throughout and is still the same
    // clip.
    film.go_and_stop(1);
    EXPECT_TRUE(lasting);
    EXPECT_EQ(film.child_at(0).name(), "early") << "the new one lies at its drawn depth";
}

TEST_F(timelines, a_clip_taken_off_returns_only_with_a_new_entry) {
    const clip film = get("film");
    film.child("early").remove();
    film.go_and_stop(2);
    EXPECT_FALSE(has("early"));
    // Frame 6 is outside the span of early, so the way back to 2 enters the span anew.
    film.go_and_stop(6);
    film.go_and_stop(2);
    EXPECT_TRUE(has("early"));
}

TEST_F(timelines, entering_the_frame_shown_runs_its_script_and_renews_marked_clips_only) {
    std::vector<int> entered;
    set_script("film", [&](const clip&, int frame) { entered.push_back(frame); });
    const clip film = get("film");
    film.go_and_stop(3);
    const clip lasting = film.child("lasting");
    const clip restarting = film.child("restarting");

    film.go_and_stop(3);
    EXPECT_THAT(entered, ElementsAre(3, 3));
    EXPECT_TRUE(lasting);
    // The old clip is gone, and the name now belongs to its replacement.
    EXPECT_FALSE(restarting);
    EXPECT_TRUE(has("restarting"));
}

TEST_F(timelines, moves_past_the_ends_or_to_a_missing_label_do_nothing) {
    const clip film = get("film");
    film.previous_frame();
    EXPECT_EQ(film.frame(), 1);
    film.go_and_stop(10);
    film.next_frame();
    EXPECT_THAT(run.take_faults(), IsEmpty());

    // The missing label leaves the film standing as well: it does not begin to play.
    film.go_and_play("nowhere");
    film.child("nobody").set_visible(false);
    wait(1s);
    EXPECT_EQ(film.frame(), 10);
    EXPECT_THAT(run.take_faults(), ElementsAre("lab: 'film' has no label 'nowhere'",
                                               "lab: 'film' has no child 'nobody'"));
}

TEST_F(timelines, keyframes_leave_alone_what_code_has_set) {
    const clip film = get("film");
    film.go_and_stop(5);
    EXPECT_THAT(position("travelling"), is_at({40, 20}));

    film.child("travelling").set_position({7, 7});
    // This passes later keyframes, which would otherwise put the clip back on its drawn path.
    film.go_and_stop(9);
    EXPECT_THAT(position("travelling"), is_at({7, 7}));
}

TEST_F(timelines, a_script_may_end_its_own_clip) {
    set_script("ticker", [](const clip& self, int frame) {
        if (frame == 3) {
            self.parent().go_and_stop(8);
            // The film has just left the ticker's span, so from here on self is gone and these
            // calls have to do nothing.
            self.go_and_play(1);
            self.child("anything").set_opacity(0);
        }
    });
    wait(1s);
    EXPECT_EQ(frame("film"), 8);
    EXPECT_FALSE(has("ticker"));
}

TEST_F(timelines, a_motion_track_rules_on_its_own_frames_only) {
    const clip film = get("film");
    film.attach_tracks("travelling",
                       {{2, {spatial_transform{transform::shift({500, 0})}, std::nullopt}}});
    for (const auto& [shown, x] : {std::pair{2, 10}, {3, 500}, {4, 500}, {5, 40}}) {
        film.go_and_stop(shown);
        EXPECT_DOUBLE_EQ(at("travelling").to_parent().tx, x) << "frame " << shown;
    }
}

}  // namespace
}  // namespace tamsel
