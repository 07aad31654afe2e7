/*
 * Plays the hunt for even and odd numbers on slides 6 and 7 of lesson 4 by tapping, hovering and
 * letting time pass, and reads the outcome from the score, the clock, the voice and the result
 * text. Most tests go through start_even_hunt, which leaves the game 200 ms old.
 */
#include "tests/support/solutions_games.hpp"
#include "tests/support/visit.hpp"

namespace tamsel {
namespace {

class number_hunt : public course_visit {
protected:
    void start_even_hunt() {
        open_slide(4, 6);
        tap("Start_btn");
        wait(200ms);
    }
};

TEST_F(number_hunt, the_even_and_the_odd_numbers_earn_full_marks) {
    for (const int slide : {6, 7}) {
        open_slide(4, slide);
        wait(70s);
        solve_number_hunt(*this);
        EXPECT_THAT(words("timeOver"), HasSubstr("Well done"));
        EXPECT_EQ(words("finalScore"), "100");
    }
}

TEST_F(number_hunt, a_right_number_counts_once_and_a_wrong_one_costs_down_to_nothing) {
    start_even_hunt();
    // The score is still 0 here, so the wrong tap has nothing to take away.
    tap(showing("41"));
    EXPECT_EQ(words("my_score"), "0");
    EXPECT_THAT(voice(), HasSubstr("Tap all ten"));

    tap(showing("36"), 3);
    EXPECT_EQ(words("my_score"), "10");
    EXPECT_EQ(voice(), "Thirty-six is even.");

    // This taps 36 again without gain. All ten numbers make 100, and the wrong 41 after them takes
    // 10, which leaves 90.
    tap_hunted_numbers(*this);
    tap(showing("41"));
    tap("submitBtn");
    wait(5s);
    EXPECT_THAT(words("timeOver"), HasSubstr("Good try"));
    EXPECT_EQ(words("finalScore"), "90");
    EXPECT_EQ(words("my_time"), "1:00");
}

TEST_F(number_hunt, every_play_starts_afresh_and_lasts_a_minute) {
    start_even_hunt();
    // More ticks in all than one run of the timer has.
    for (int play = 1; play <= 18; ++play) {
        tap("num_2");
        // With the 200 ms after the start this makes 59.9 s, just short of the minute; the next
        // second passes it.
        wait(59700ms);
        ASSERT_FALSE(sees("timeOver"));
        wait(1s);
        tap("num_4");
        ASSERT_EQ(words("finalScore"), "10");
        ASSERT_EQ(words("my_score"), "10") << "the veil takes the taps";
        tap("play_again");
        wait(200ms);
    }
}

TEST_F(number_hunt, neither_start_nor_play_again_lies_over_an_egg) {
    for (const int slide : {6, 7}) {
        open_slide(4, slide);
        // Measured before the tap that starts the game, then held against the eggs of the running
        // game.
        const rect start = bounds("Start_btn");
        tap("Start_btn");
        EXPECT_THAT(lying_under(start, "num_"), IsEmpty());
        EXPECT_THAT(lying_under(bounds("play_again"), "num_"), IsEmpty());
    }
}

TEST_F(number_hunt, a_number_casts_a_shadow_while_the_pointer_is_over_it) {
    start_even_hunt();
    hover("num_7");
    wait(500ms);
    EXPECT_EQ(at("numMC_7").shadow(), (drop_shadow{0x000033, 1, 20}));
    hover("num_8");
    wait(500ms);
    EXPECT_EQ(at("numMC_7").shadow().opacity, 0);
}

TEST_F(number_hunt, an_open_teacher_panel_can_be_closed_under_the_result) {
    start_even_hunt();
    tap("TG_movBtn");
    // Outlasts the minute, so the result comes up while the panel is still open.
    wait(61s);
    tap("cross_btn");
    wait(1s);
    EXPECT_THAT(position("Text_mov"), is_at({0, 47.05}));
}

}  // namespace
}  // namespace tamsel
