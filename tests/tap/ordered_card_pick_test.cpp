/*
 * Plays the slide that open_slide(3, 12) opens, where cards are tapped from the smallest number to
 * the greatest. A helper solves the whole slide or a given number of cards, and the tests then
 * check the row, the hints in "Q_1", the praise and the voice. Where silence matters, they empty
 * the sound record with take_sounds first, so that only later sounds count.
 */
#include "tests/support/solutions_picks.hpp"
#include "tests/support/visit.hpp"

namespace tamsel {
namespace {

class ordered_card_pick : public course_visit {
protected:
    ordered_card_pick() { open_slide(3, 12); }

    const node& card(std::string_view number) const { return showing(number, "Main"); }
};

TEST_F(ordered_card_pick, cards_tapped_from_smallest_to_greatest_line_up_in_a_row) {
    EXPECT_FALSE(sees("Main/nxt_btn") || sees("Main/pre_btn"));
    solve_ordered_card_pick(*this);

    // Starts at x 0 and on the first card's own height, so the first round needs no special case.
    point before{0, centre(card("53")).y};
    for (const char* number : {"53", "58", "62", "67", "71", "76", "80", "85", "94", "99"}) {
        const point place = centre(card(number));
        EXPECT_GT(place.x, before.x) << number;
        EXPECT_NEAR(place.y, before.y, 0.01) << number;
        before = place;
    }
    wait(20s);
    EXPECT_EQ(frame("Main"), 10);
    EXPECT_THAT(words("Main"), HasSubstr("All in order"));
    EXPECT_EQ(words("Q_2"), "");
    // No next work means that the finished slide has come to rest.
    EXPECT_EQ(run.world().time_to_next_work(), std::nullopt);
}

TEST_F(ordered_card_pick, a_wrong_card_brings_a_hint_and_an_answered_one_nothing) {
    solve_ordered_card_pick(*this, 2);
    run.take_sounds();
    tap(card("53"));
    EXPECT_THAT(run.take_sounds(), IsEmpty());
    // Still the line of the second card: tapping an answered one does not replace it.
    EXPECT_EQ(voice(), "Fifty-eight.");

    tap(card("67"));
    wait(2s);
    // Two cards are placed, so this is frame 3; a wrong card does not move it, and the third right
    // one leads to 4.
    EXPECT_EQ(frame("Main"), 3);
    EXPECT_THAT(words("Q_1"), HasSubstr("fewest tens"));
    EXPECT_THAT(voice(), HasSubstr("fewest tens"));
    wait(10s);
    EXPECT_EQ(words("Q_1"), "");

    tap(card("99"));
    tap(card("62"), 3);
    EXPECT_EQ(frame("Main"), 4);
    EXPECT_EQ(frame("Q_1"), 1) << "the right card takes the hint away";
}

TEST_F(ordered_card_pick, on_the_first_step_one_wrong_card_spares_the_voice) {
    tap("Main/ans");
    EXPECT_THAT(voice(), HasSubstr("mixed up"));
    tap("Main/ans_2");
    EXPECT_EQ(voice(), "");
}

TEST_F(ordered_card_pick, the_first_right_card_takes_the_hint_away_before_it_is_spoken) {
    tap("Main/ans_2");
    wait(700ms);
    run.take_sounds();
    tap(card("53"));
    wait(500ms);
    EXPECT_EQ(words("Q_1"), "");
    EXPECT_EQ(words("Q_2"), "Yes!");
    // Long enough for the hint to be heard if it were still due.
    wait(3s);
    EXPECT_THAT(run.take_sounds(), Not(Contains(HasSubstr("smaller number"))));
}

TEST_F(ordered_card_pick, reload_puts_every_card_back_in_play_and_leaves_the_voice) {
    // Taken before solving, which moves the card into the row.
    const point home = centre(card("53"));
    solve_ordered_card_pick(*this, 5);
    tap("Main/reloadBtn");
    // The fifth card was 71, and its line outlasts the reload.
    EXPECT_EQ(voice(), "Seventy-one.");
    EXPECT_THAT(centre(card("53")), is_at(home));

    solve_ordered_card_pick(*this);
    EXPECT_THAT(voice(), HasSubstr("Well done"));
}

}  // namespace
}  // namespace tamsel
