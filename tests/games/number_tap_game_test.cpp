/*
 * Plays the game of ten questions, which asks for the numbers 51 to 60 for eight seconds each. The
 * fixture only opens the slide, as the game runs without a start button, so the waits in each test
 * count from there and decide which question is up.
 */
#include "tests/support/solutions_games.hpp"
#include "tests/support/visit.hpp"

namespace tamsel {
namespace {

class number_tap_game : public course_visit {
protected:
    number_tap_game() { open_slide(3, 8); }
};

TEST_F(number_tap_game, ten_right_taps_win_every_time_it_is_played) {
    for (int play = 1; play <= 2; ++play) {
        solve_number_tap_game(*this);
        EXPECT_EQ(words("my_score"), "10");
        EXPECT_EQ(words("my_time"), "0:08") << "the first tick after the tenth tap ends it";
        EXPECT_THAT(words("timeOver"), HasSubstr("Well done"));

        tap("play_again");
        EXPECT_EQ(words("my_score"), "0");
        EXPECT_EQ(words("my_time"), "1:40");
    }
}

TEST_F(number_tap_game, every_wrong_look_names_the_number_tapped) {
    wait(1s);
    for (int asked = 51; asked <= 60; ++asked) {
        // The first feedback text has no number: 51 answers in ans, 52 in ans1 and 60 in ans9.
        const std::string feedback = asked == 51 ? "ans" : numbered("ans", asked - 51);
        for (int tapped = 51; tapped <= 60; ++tapped) {
            if (tapped != asked) {
                tap(showing(std::to_string(tapped)));
                EXPECT_THAT(words(feedback), HasSubstr(std::to_string(tapped) + " is "));
            }
        }
        EXPECT_EQ(words("my_score"), "0");
        wait(8s);
    }
    EXPECT_EQ(words("my_time"), "0:00");
    EXPECT_THAT(words("timeOver"), HasSubstr("Good try"));
}

TEST_F(number_tap_game, a_right_tile_counts_once_and_a_wrong_one_each_time) {
    wait(1s);
    tap("mc51", 3);
    EXPECT_EQ(words("my_score"), "1");
    // With the second before it this makes 7.9 s, just inside the first question.
    wait(6900ms);
    EXPECT_FALSE(sees("mc51") || sees("snfl")) << "the question stays until its time is up";

    wait(1s);
    tap(asked_tile(*this));
    EXPECT_EQ(words("my_score"), "2");
    tap("b59", 2);
    EXPECT_EQ(words("my_score"), "0");
}

TEST_F(number_tap_game, no_line_is_cut_off_by_the_next_question) {
    for (int question = 1; question <= 10; ++question) {
        wait(7900ms);
        // The first question asks for 51, so 52 is wrong there, and 51 is wrong in all later ones.
        tap(showing(question == 1 ? "52" : "51"));
        tap(asked_tile(*this));
        EXPECT_EQ(voice(), "") << question;
        wait(100ms);
    }
}

TEST_F(number_tap_game, reload_in_the_last_question_leaves_one_clock) {
    // The tenth question runs from 72 to 80 s, so one reload falls within it and one after it.
    for (const duration played : {75s, 85s}) {
        wait(played);
        tap("reloadBtn");
        wait(32s);
        // The clock drops a step every 0.8 s, so 32 s take 40 steps off 1:40. A second clock left
        // running would take more.
        EXPECT_EQ(words("my_time"), "1:00");
        EXPECT_FALSE(sees("timeOver"));
        open_slide(3, 8);
    }
}

}  // namespace
}  // namespace tamsel
