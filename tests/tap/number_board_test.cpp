/*
 * Checks the boards of fifty boxes on which the even or the odd numbers are to be marked. The
 * fixture reads the marked numbers back from the boxes, and `in_twos` builds the list to expect.
 * One test solves all four boards, and the others try a board that is not yet finished, the look
 * of a box under the pointer, and the board's own reload.
 */
#include "tests/support/solutions_even_odd.hpp"
#include "tests/support/visit.hpp"

namespace tamsel {
namespace {

class number_board : public course_visit {
protected:
    std::vector<int> marked_numbers() const {
        std::vector<int> marked;
        for (int index = 1; index <= 50; ++index) {
            // Frame 2 is the marked state. The number is read from the box, since a second board
            // starts at 51 while its boxes are still named from 1.
            if (frame(numbered("numMC_", index)) == 2) {
                marked.push_back(std::stoi(words(numbered("numMC_", index))));
            }
        }
        return marked;
    }
};

std::vector<int> in_twos(int first, int last) {
    std::vector<int> numbers;
    // Both ends are included if they are alike in parity: 2 and 50 give the 25 even numbers from 2
    // to 50.
    for (int number = first; number <= last; number += 2) {
        numbers.push_back(number);
    }
    return numbers;
}

TEST_F(number_board, each_board_marks_just_the_numbers_that_it_asks_for) {
    struct board {
        int slide;
        int steps_in;
        std::string unit;
        std::string task;
        int ready_frame;
        std::vector<int> right;
    };
    for (const board& each : {
             board{9, 0, "Pat4_S9A", "Tap every even number", 96, in_twos(2, 50)},
             board{9, 1, "Pat4_S9B", "Tap every even number", 95, in_twos(52, 100)},
             board{10, 0, "Pat4_S10A", "Tap every odd number", 97, in_twos(1, 49)},
             board{10, 1, "Pat4_S10B", "Tap every odd number", 100, in_twos(51, 99)},
         }) {
        SCOPED_TRACE(each.unit);
        open_slide(4, each.slide);
        tap("nxt_btn", each.steps_in);
        EXPECT_THAT(words(each.unit), HasSubstr(each.task));
        // The first letter is left off, so the voice's line may begin it in either case.
        EXPECT_THAT(voice(), HasSubstr(each.task.substr(1)));

        solve_number_board(*this);
        EXPECT_EQ(frame("main_movie"), each.ready_frame);
        EXPECT_EQ(marked_numbers(), each.right);

        // Goes over right and wrong boxes alike, so a mark that toggled or a wrong box that gave
        // in would change the list.
        for (int index = 1; index <= 50; ++index) {
            tap(numbered("numMC_", index));
        }
        EXPECT_EQ(marked_numbers(), each.right) << "further taps neither mark nor unmark";
    }
}

TEST_F(number_board, only_a_right_tap_on_the_finished_board_is_answered) {
    open_slide(4, 9);
    // Leads to frame 95, one before frame 96, at which this board is ready. The box tapped here
    // must not even show the press.
    wait_frames(94);
    run.take_sounds();
    tap("numMC_2");
    EXPECT_EQ(frame("numMC_2/button_body"), 1);
    wait_frames(1);
    // The board is ready now, but 3 is odd: no mark, no sound, and the task goes on speaking.
    tap("numMC_3");
    EXPECT_THAT(marked_numbers(), IsEmpty());
    EXPECT_THAT(run.take_sounds(), IsEmpty());
    EXPECT_THAT(voice(), Not(IsEmpty()));

    tap("numMC_2");
    EXPECT_THAT(marked_numbers(), ElementsAre(2));
    EXPECT_THAT(run.take_sounds(), ElementsAre("")) << "a chime";
    // The first right tap cuts the spoken task short.
    EXPECT_THAT(voice(), IsEmpty());
}

TEST_F(number_board, every_box_has_its_own_hover_look_marked_or_not) {
    open_slide(4, 9);
    solve_number_board(*this);
    hover("numMC_2");
    wait(1s);
    EXPECT_EQ(frame("numMC_2/button_body"), 7);
    EXPECT_TRUE(at("numMC_2/button_body").hand_cursor());

    // Box 3 is not marked and box 2 is, yet both have to reach frame 7 under the pointer; box 2
    // runs on to 13 once it is left.
    hover("numMC_3");
    wait(1s);
    EXPECT_EQ(frame("numMC_2/button_body"), 13);
    EXPECT_EQ(frame("numMC_3/button_body"), 7);
}

TEST_F(number_board, its_own_reload_clears_the_marks_and_leaves_the_task_speaking) {
    open_slide(4, 10);
    wait(1s);
    run.take_sounds();
    // Tapped while the task is still being spoken, to show that the board starts over without
    // touching the voice.
    tap("Pat4_S10A/reloadBtn");
    EXPECT_EQ(frame("main_movie"), 1);
    EXPECT_THAT(voice(), HasSubstr("odd number"));
    EXPECT_THAT(run.take_sounds(), IsEmpty()) << "the line does not start again";

    solve_number_board(*this);
    tap("Pat4_S10A/reloadBtn");
    wait(1s);
    // One second after the reload the board is still building up, so the tap is lost; four seconds
    // later the same tap marks the box.
    tap("numMC_1");
    wait(4s);
    EXPECT_THAT(marked_numbers(), IsEmpty());
    tap("numMC_1");
    EXPECT_THAT(marked_numbers(), ElementsAre(1));
}

}  // namespace
}  // namespace tamsel
