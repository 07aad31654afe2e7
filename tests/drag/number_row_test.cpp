/*
 * Plays slides 5 and 6 of lesson 2, on which numbers are dragged into three rows of five slots,
 * rising on the first slide and falling on the second. A row fills from the left, one number at a
 * time, and a refused item glides back to where it was pressed. The tests pick items by the text
 * they show and read the rows back from resting positions; the clip right and the voice report
 * success.
 */
#include "tests/support/reading.hpp"
#include "tests/support/solutions_drag.hpp"
#include "tests/support/visit.hpp"

namespace tamsel {
namespace {

class number_row : public course_visit {
protected:
    /// The numbers that rest in a row's slots, from the left.
    std::vector<int> numbers_in(std::string_view row) const {
        std::vector<int> numbers;
        for (int slot = 1; slot <= 5; ++slot) {
            const node& marker = at(numbered(row, slot));
            for (const auto& each : marker.parent()->children()) {
                // The hand cursor tells items from the marker, which would otherwise match itself.
                // Empty slots add nothing, so the result gives the order of the numbers but not
                // their slots.
                if (each->hand_cursor() && is_at(position(marker)).Matches(position(*each))) {
                    numbers.push_back(number_shown(*this, *each));
                }
            }
        }
        return numbers;
    }

    void place(std::string_view words, const target& slot) {
        drag(showing(words), slot);
        // Lets the glide end, because an item pressed in mid glide would take that point as its
        // new place of return.
        wait(500ms);
    }
};

TEST_F(number_row, the_rows_go_up_on_one_slide_and_down_on_the_next) {
    open_slide(2, 5);
    EXPECT_THAT(voice(), HasSubstr("smallest to greatest")) << "its own stop of sound spares it";
    solve_number_rows(*this);
    EXPECT_THAT(numbers_in("b2hit"), ElementsAre(0, 3, 6, 7, 10));
    EXPECT_THAT(numbers_in("b3hit"), ElementsAre(11, 15, 17, 19, 24));
    EXPECT_THAT(numbers_in("b4hit"), ElementsAre(12, 20, 28, 33, 36));
    EXPECT_THAT(voice(), HasSubstr("Well done"));

    tap("nxt_Btn");
    solve_number_rows(*this);
    EXPECT_THAT(numbers_in("b2hit"), ElementsAre(9, 7, 4, 2, 1));
    EXPECT_THAT(numbers_in("b3hit"), ElementsAre(25, 21, 18, 14, 12));
    EXPECT_THAT(numbers_in("b4hit"), ElementsAre(50, 36, 33, 28, 20));
    EXPECT_EQ(words("right"), "Every row goes from greatest to smallest.");
}

TEST_F(number_row, a_row_takes_only_its_next_number_and_only_in_its_own_slot) {
    open_slide(2, 5);
    const point three = position(showing("3"));
    // Refused here are a number whose turn has not come, twice, then the right number in the wrong
    // slot, twice, and last the right number in another row.
    place("3", "b2hit1");
    place("3", "b2hit2");
    place("0", "b2hit2");
    place("0", centre("b2hit2") - point{38, 0});  // just inside the second box
    place("0", "b3hit1");
    EXPECT_THAT(position(showing("3")), is_at(three));
    EXPECT_THAT(run.take_trace(), IsEmpty());

    place("0", "b2hit1");
    place("11", "b3hit1");
    place("3", "b2hit2");
    tap("b2hit3");
    EXPECT_THAT(numbers_in("b2hit"), ElementsAre(0, 3));
    // Each row counts for itself: 0 is the first in b2, 11 the first in b3 and 3 the second in b2.
    // The tap adds nothing.
    EXPECT_THAT(run.take_trace(), ElementsAre("hit", "1", "hit", "1", "hit", "2"));
    EXPECT_EQ(frame("right"), 1);
}

TEST_F(number_row, either_twenty_eight_fills_the_slot_and_the_other_is_then_refused) {
    open_slide(2, 5);
    for (const auto& [taken, refused] : {std::pair{"28", "20 + 8"}, {"20 + 8", "28"}}) {
        place("12", "b4hit1");
        place("20", "b4hit2");
        place(taken, "b4hit3");
        place(refused, "b4hit3");
        // Slot 4 waits for 33, so the second 28 cannot go there either.
        place(refused, "b4hit4");
        EXPECT_THAT(numbers_in("b4hit"), ElementsAre(12, 20, 28));
        EXPECT_THAT(position(showing(taken)), is_at(position("b4hit3")));
        tap("reloadBtn");
        wait(500ms);
    }
}

TEST_F(number_row, an_item_caught_in_mid_glide_returns_there_until_a_reload) {
    open_slide(2, 6);
    const point home = position("fifty");
    drag("fifty", "b2hit5");
    wait(100ms);
    const point caught = position("fifty");
    // This presses the same item again on its way home. Its drop is refused too, and it returns to
    // the point of this second press.
    place("50", "b2hit1");
    EXPECT_THAT(position("fifty"), is_at(caught));

    tap("reloadBtn");
    wait(500ms);
    EXPECT_THAT(position("fifty"), is_at(home));
}

TEST_F(number_row, reload_empties_the_rows_and_success_can_come_again) {
    open_slide(2, 6);
    solve_number_rows(*this);
    tap("reloadBtn");
    wait(500ms);
    EXPECT_THAT(numbers_in("b3hit"), IsEmpty());
    EXPECT_FALSE(sees("right"));

    run.take_sounds();
    solve_number_rows(*this);
    EXPECT_TRUE(sees("right"));
    EXPECT_THAT(run.take_sounds(), ElementsAre(HasSubstr("Well done")));
}

}  // namespace
}  // namespace tamsel
