/*
 * Goes through the menu that opens the seven lessons: greeting, opening, going home, muting and
 * quitting. Each test begins at the menu of a fresh course, and units tells what is loaded, with
 * index alone meaning that no lesson is open.
 */
#include "tests/support/visit.hpp"

namespace tamsel {
namespace {

using launcher = course_visit;

TEST_F(launcher, greets_and_waits_with_nothing_loaded) {
    EXPECT_THAT(voice(), HasSubstr("pick a lesson"));
    wait(20s);
    EXPECT_THAT(units(), ElementsAre("index"));
    EXPECT_EQ(frame("index"), 1);
    EXPECT_EQ(run.world().time_to_next_work(), std::nullopt) << "a waiting launcher is still";
}

TEST_F(launcher, each_button_opens_its_lesson_and_home_ends_it) {
    const std::array frames{10, 21, 31, 41, 54, 67, 77};
    for (int lesson = 1; const int state : frames) {
        tap(numbered("btn_pat", lesson));
        EXPECT_EQ(frame("index"), state);
        EXPECT_TRUE(has(numbered("loader_P", lesson) + numbered("/Pat", lesson)));
        // Without its first letter the text matches both the greeting and the line spoken on
        // coming home.
        EXPECT_THAT(voice(), Not(HasSubstr("ick a lesson")));
        EXPECT_FALSE(sees("btn_pat1") || sees("exit_Btn"));

        // The home buttons are numbered one ahead, so lesson 1 ends with home_Btn_2; the step also
        // readies the next round.
        tap(numbered("home_Btn_", ++lesson));
        EXPECT_THAT(units(), ElementsAre("index"));
        EXPECT_EQ(voice(), "Pick a lesson.");
    }
}

TEST_F(launcher, the_lesson_under_the_lifting_finger_opens) {
    press("btn_pat1");
    lift(point{565, 60});
    wait(1s);
    EXPECT_THAT(units(), ElementsAre("index"));
    EXPECT_EQ(frame("btn_pat1"), 7) << "it keeps its touched look";

    press("btn_pat1");
    // The lift decides, not the press: lesson 2 opens though the finger went down on lesson 1.
    lift("btn_pat2");
    EXPECT_THAT(units(), Contains("Pat2"));
}

TEST_F(launcher, mute_outlasts_a_lesson_and_one_tap_undoes_it) {
    tap("sb");
    open_lesson(3);
    go_home();
    EXPECT_EQ(run.world().sounds().volume(), 0);
    EXPECT_EQ(frame("sb_icon"), 2);

    tap("sb");
    EXPECT_EQ(run.world().sounds().volume(), 1);
    EXPECT_EQ(frame("sb_icon"), 1);
}

TEST_F(launcher, a_second_finger_lifting_from_a_lesson_button_after_home_does_not_quit) {
    open_slide(1, 1);
    // Taken while the slide is up, because the second finger lifts here after the menu has
    // returned.
    const point arrow = centre("nxt_Btn");
    press("home_Btn_2");
    press(arrow, 1);
    lift("home_Btn_2");
    lift(arrow, 1);
    EXPECT_THAT(units(), ElementsAre("index"));
    EXPECT_FALSE(run.world().quit_requested());
    EXPECT_FALSE(bounds("exit_Btn").overlaps(bounds("sb").grown(200))) << "it is far from mute";
}

TEST_F(launcher, exit_quits_from_the_menu_only) {
    // Taken from the menu, so the same spot can be tapped inside a lesson.
    const point exit = centre("exit_Btn");
    open_lesson(1);
    tap(exit);
    EXPECT_FALSE(run.world().quit_requested());

    go_home();
    press(exit, mouse_finger);
    // Pressing alone must not quit; that waits for the lift.
    EXPECT_FALSE(run.world().quit_requested());
    lift(exit, mouse_finger);
    EXPECT_TRUE(run.world().quit_requested());
}

}  // namespace
}  // namespace tamsel
