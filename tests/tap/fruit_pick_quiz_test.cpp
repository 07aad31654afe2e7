/*
 * Checks the quiz in which words describe one of five fruits in a row. The right fruit leads to
 * the next question after 30 frames, and a wrong one brings up a spoken hint that later fades. The
 * tests go through the questions in order, time the landing of the fruits, and try extra taps, an
 * early departure and the tint under the pointer. Several lean on question 1 asking for the fourth
 * fruit, `fruit_4`.
 */
#include "tests/support/solutions_fruit_pick_quiz.hpp"
#include "tests/support/visit.hpp"

namespace tamsel {
namespace {

class fruit_quiz : public course_visit {
protected:
    fruit_quiz() { open_slide(6, 6); }

    int question() const { return frame("Pat6_S6"); }
    double tint_of(const std::string& fruit) const { return at(fruit).tinted().amount; }
};

TEST_F(fruit_quiz, only_the_fruit_that_the_words_describe_leads_on_and_the_quiz_goes_round) {
    // In the order of the quiz, since the turn number picks the words.
    const std::array asked{
        "Tap the fourth fruit from the left.",
        "Tap the second fruit from the left.",
        "Tap the fifth fruit from the left.",
        "Tap the third fruit from the left.",
        "Tap the first fruit from the left.",
        "Tap the fifth fruit from the right.",
        "Tap the fruit just before the second from the left.",
    };
    // Two rounds make 14 turns, so the first question is also tried after the last.
    for (std::size_t turn = 0; turn < 2 * asked.size(); ++turn) {
        const char* words = asked.at(turn % asked.size());
        SCOPED_TRACE(words);
        EXPECT_THAT(voice(), HasSubstr(words));
        EXPECT_THAT(texts("message_mov"), IsEmpty());

        for (const node* fruit : fruits_in_row(*this)) {
            // Compares the nodes themselves, so the fruit left out is the very one that the solver
            // would tap.
            if (fruit != &fruit_asked_for(*this)) {
                tap(*fruit);
                EXPECT_THAT(frame("message_mov"), testing::AnyOf(2, 3));
                wait(2s);
                EXPECT_THAT(voice(), AllOf(HasSubstr("Not that one"), HasSubstr(words)));
            }
        }
        ASSERT_THAT(texts("Pat6_S6"), Contains(words));
        tap(fruit_asked_for(*this));
        EXPECT_THAT(texts("message_mov"), IsEmpty()) << "the right fruit takes the hint away";
        EXPECT_EQ(voice(), "");
        // The answer takes this long to bring the next question.
        wait_frames(30);
    }
    EXPECT_EQ(question(), 1);
}

TEST_F(fruit_quiz, fruits_land_in_the_order_of_their_numbers_where_the_hint_counts_them) {
    solve_fruit_question(*this);
    // The fruits land one after another: after two seconds `fruit_9` is in place and `fruit_10` is
    // not, and half a second later it is.
    wait(2s);
    EXPECT_THAT(position("heading_mov2"), is_at({565, 156.1}));
    EXPECT_THAT(position("fruit_9"), is_at({981.05, 311.2}));
    EXPECT_THAT(position("fruit_10"), Not(is_at({788.1, 311.2})));
    wait(500ms);
    EXPECT_THAT(position("fruit_10"), is_at({788.1, 311.2}));

    // A fruit is drawn above its landing place, and the hint's tags are drawn to match.
    for (int turn = 0; turn < 7; ++turn) {
        std::vector<std::pair<const node*, double>> drawn;
        solve_fruit_question(*this);
        for (const node* fruit : fruits_in_row(*this)) {
            // Notes each fruit's place across before it has landed; only the height may differ
            // once it is down.
            drawn.emplace_back(fruit, position(*fruit).x);
        }
        wait(2500ms);
        for (const auto& [fruit, x] : drawn) {
            EXPECT_THAT(position(*fruit), is_at({x, 311.2})) << fruit->name();
        }
    }
}

TEST_F(fruit_quiz, a_wrong_fruit_gives_the_same_hint_from_either_frame_and_it_fades) {
    // The two fruits start the hint at different frames, 2 and 3, yet the words and the sound have
    // to be the same.
    for (const auto& [fruit, first_frame] : {std::pair{"fruit_1", 2}, {"fruit_3", 3}}) {
        run.take_sounds();
        tap(fruit);
        EXPECT_EQ(frame("message_mov"), first_frame);
        wait(3s);
        EXPECT_EQ(words("message_mov"), "Not that one. Count from the arrow. 1st 2nd 3rd 4th 5th");
        EXPECT_THAT(run.take_sounds(), ElementsAre(HasSubstr("Not that one")));
        // Goes on frame by frame, so a hint that vanished even briefly during the speech would be
        // noticed.
        while (!voice().empty()) {
            ASSERT_THAT(texts("message_mov"), Not(IsEmpty())) << "it is shown while it is spoken";
            wait_frames(1);
        }
        wait(3s);
        EXPECT_THAT(texts("message_mov"), IsEmpty());
    }
    EXPECT_EQ(run.world().time_to_next_work(), std::nullopt);
}

TEST_F(fruit_quiz, more_taps_put_off_the_next_question_but_never_skip_one) {
    tap("fruit_4");
    EXPECT_THAT(voice(), HasSubstr("fourth fruit")) << "with no hint to end, it stops no sound";
    // The taps that follow come 20 frames into the wait of 30. The question still stands 29 frames
    // after them and changes on the next, so the wait began again with the last tap.
    wait_frames(20);
    tap(position("fruit_4"), 5);
    tap("fruit_5");
    wait_frames(29);
    EXPECT_EQ(question(), 1);
    wait_frames(1);
    EXPECT_EQ(question(), 2);
    // Had each tap queued a change of its own, the quiz would move past question 2 in this time.
    wait(10s);
    EXPECT_EQ(question(), 2);
}

TEST_F(fruit_quiz, leaving_during_an_answer_starts_the_next_visit_afresh) {
    solve_fruit_pick_quiz(*this);
    tap("fruit_4");
    // One frame before the next question would come, so a wait left running would show up after
    // the return.
    wait_frames(29);
    tap("nxt_Btn");
    tap("pre_Btn");
    wait(5s);
    EXPECT_EQ(question(), 1);
}

TEST_F(fruit_quiz, a_fruit_tints_under_the_pointer_and_glides_on) {
    hover("fruit_5");
    // Long enough for the fruit to land, which shows that the pointer does not hold it up.
    wait(2500ms);
    EXPECT_EQ(at("fruit_5").tinted(), (tint{0xFF33CC, 0.5}));
    EXPECT_THAT(position("fruit_5"), is_at({964.1, 311.2}));

    hover("fruit_2");
    wait(500ms);
    hover(point{565, 100});
    wait(500ms);
    EXPECT_EQ(tint_of("fruit_5"), 0);
    // The tint reaches 0.375 of its full 0.5 in the first half second, and a quarter of that,
    // about 0.094, is left after the second.
    EXPECT_NEAR(tint_of("fruit_2"), 0.375 / 4, 0.001) << "it fades from the tint it had reached";
}

}  // namespace
}  // namespace tamsel
