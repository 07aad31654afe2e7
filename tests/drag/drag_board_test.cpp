/*
 * Solves and missolves the drag boards on slide 6 of lesson 1, where digits are dragged into a
 * tens box and a ones box. The tests follow a digit's fate through its position, the `right`
 * clip's frame and visibility, and the sounds that were started.
 */
#include "tests/support/solutions_drag.hpp"
#include "tests/support/visit.hpp"

namespace tamsel {
namespace {

class drag_board : public course_visit {
protected:
    drag_board() { open_slide(1, 6); }
};

TEST_F(drag_board, each_board_is_solved_by_the_digits_of_its_blocks) {
    const std::array praise{"1 ten and 5 ones make 15.", "2 tens and 5 ones make 25.",
                            "1 ten and 2 ones make 12.", "5 tens and 6 ones make 56.",
                            "7 tens and 2 ones make 72."};
    for (int board = 1; const char* expected : praise) {
        EXPECT_THAT(voice(), HasSubstr("Count the blue rods."));
        // The reload button is expected on the first two boards only; the count rises after the
        // comparison.
        EXPECT_EQ(has("all/reloadBtn"), board++ <= 2);
        solve_drag_board(*this);
        wait(1s);
        EXPECT_EQ(words("right"), expected);
        tap("nxt_btn");
    }
}

TEST_F(drag_board, swapped_and_wrong_digits_go_home_in_silence) {
    // Empties the list, so that the later check sees only sounds caused by these drags.
    run.take_sounds();
    drag("drag1", "drop2");
    drag("drag5", "drop1");
    drag("drag7", "drop1");
    wait(500ms);
    // The right digit for the first box still has to glide home when dropped well off-centre in
    // the second.
    drag("drag1", centre("drop2") - point{60, 0});  // just inside the ones box
    wait(500ms);
    for (const int item : {1, 5, 7}) {
        EXPECT_THAT(position(numbered("drag", item)), is_at(position(numbered("back", item))));
    }
    EXPECT_EQ(frame("right"), 1);
    EXPECT_THAT(run.take_sounds(), IsEmpty());
    EXPECT_THAT(voice(), HasSubstr("your turn")) << "the task is still being told";
}

TEST_F(drag_board, success_comes_once_with_the_second_digit_in_either_order) {
    run.take_sounds();
    drag("drag5", "drop2");
    EXPECT_EQ(frame("right"), 1);
    drag("drag1", "drop1");
    // The board is already solved by now, so this extra drop must not start the praise a second
    // time.
    drag("drag2", "drop1");
    EXPECT_THAT(run.take_sounds(), ElementsAre(HasSubstr("make fifteen")));
}

TEST_F(drag_board, reload_even_in_mid_glide_lets_the_board_be_solved_again) {
    drag("drag1", "drop1");
    // Dropped 30 units off the centre, the digit still has a way to glide when reload is tapped.
    drag("drag5", centre("drop2") + point{30, 30});
    tap("reloadBtn");
    wait(500ms);
    EXPECT_THAT(run.take_trace(), ElementsAre("hahaha"));
    EXPECT_FALSE(sees("right"));
    EXPECT_THAT(position("drag5"), is_at(position("back5")));

    run.take_sounds();
    drag("drag1", "drop1");
    // One digit is not enough again, which shows that reload has forgotten the two placed before.
    EXPECT_FALSE(sees("right"));
    drag("drag5", "drop2");
    EXPECT_TRUE(sees("right"));
    EXPECT_THAT(run.take_sounds(), ElementsAre(HasSubstr("make fifteen")));
}

}  // namespace
}  // namespace tamsel
