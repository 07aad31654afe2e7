/*
 * Checks the questions where one of two or three number cards is right. A table gives the way to
 * each question, the frame at which its cards begin to answer and the cards to tap, and the first
 * two tests run through all of it. The last test stays on one question to try a broken tap, a
 * repeated one and a return.
 */
#include "tests/support/solutions_ans_choice.hpp"
#include "tests/support/visit.hpp"

namespace tamsel {
namespace {

struct question {
    std::string unit;
    int slide;
    // Taps on the step button after the slide opens; 0 stays on the first step.
    int steps_in;
    // The unit's frame from which the cards take taps, and where it still stands after the
    // feedback.
    int wiring_frame;
    std::string right_card;
    std::vector<std::string> wrong_cards;
};

const std::vector<question> questions{
    {"Pat2_S3A", 3, 0, 86, "ans_1", {"ans_2"}},
    {"Pat2_S3B", 3, 1, 37, "ans_2", {"ans_1"}},
    {"Pat2_S3C", 3, 2, 49, "ans_2", {"ans_1"}},
    {"Pat2_S3D", 3, 3, 48, "ans_1", {"ans_2"}},
    {"Pat2_S4A", 4, 0, 86, "ans_2", {"ans_1", "ans_3"}},
    {"Pat2_S4C", 4, 2, 37, "ans_3", {"ans_1", "ans_2"}},
};

class ans_choice : public course_visit {
protected:
    void open(const question& asked) {
        open_slide(2, asked.slide);
        tap("nxt_btn", asked.steps_in);
    }
};

TEST_F(ans_choice, answers_take_taps_from_the_end_of_the_intro) {
    for (const question& asked : questions) {
        SCOPED_TRACE(asked.unit);
        open(asked);
        // A unit starts at frame 1, so for Pat2_S3A 84 frames lead to frame 85, one short of 86.
        // The tap there has to be ignored, and the same tap a frame later has to work.
        wait_frames(asked.wiring_frame - 2);
        tap("ans_1");
        EXPECT_EQ(frame("ans_1"), 1);
        EXPECT_THAT(voice(), HasSubstr("Which is")) << "the question goes on";

        wait_frames(1);
        tap("ans_1");
        wait(20s);
        EXPECT_EQ(frame("ans_1"), 2);
        EXPECT_EQ(frame(asked.unit), asked.wiring_frame);
        EXPECT_EQ(run.world().time_to_next_work(), std::nullopt) << "the feedback comes to rest";
    }
}

TEST_F(ans_choice, only_the_number_asked_for_is_praised_and_every_feedback_stays) {
    for (const question& asked : questions) {
        SCOPED_TRACE(asked.unit);
        open(asked);
        EXPECT_EQ(solve_ans_choice(*this), asked.right_card);
        wait(1s);
        EXPECT_THAT(voice(), HasSubstr("Yes!"));

        // The wrong cards are tapped after the right one, so its praise has to outlast their
        // feedback.
        for (const std::string& card : asked.wrong_cards) {
            tap(card);
            wait(1s);
            EXPECT_THAT(voice(), testing::AllOf(Not(IsEmpty()), Not(HasSubstr("Yes"))));
            EXPECT_THAT(words(card), Not(HasSubstr("Yes")));
        }
        EXPECT_THAT(words(asked.right_card), HasSubstr("Yes!"));
    }
}

TEST_F(ans_choice, a_whole_tap_replays_a_feedback_and_coming_back_asks_anew) {
    open_slide(2, 3);
    wait(10s);
    // Pressing one card and lifting on the other chooses neither: "8" and "5" still stand alone,
    // joined here to "85".
    press("ans_2");
    lift("ans_1");
    EXPECT_EQ(words("ans_1") + words("ans_2"), "85");

    for (int round = 0; round < 2; ++round) {
        tap("ans_2");
        // In the second round the card has to drop back to the bare number first, which shows that
        // the feedback starts over.
        EXPECT_EQ(words("ans_2"), "5");
        wait(1s);
        EXPECT_THAT(words("ans_2"), HasSubstr("5 is smaller"));
        EXPECT_THAT(voice(), HasSubstr("five is smaller"));
        wait(20s);
    }

    tap("nxt_btn");
    tap("pre_btn");
    EXPECT_EQ(frame("Pat2_S3A"), 1);
    EXPECT_EQ(words("ans_2"), "5");
}

}  // namespace
}  // namespace tamsel
