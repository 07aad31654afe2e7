/*
 * Checks a group of four options of which at most one is chosen. The fixture reads the chosen
 * labels from the options' frames, and the tests compare that list after taps, after a return to
 * the slide and after a press that is lifted elsewhere.
 */
#include "tests/support/solutions_check_choice.hpp"
#include "tests/support/visit.hpp"

namespace tamsel {
namespace {

class owl_seat : public course_visit {
protected:
    owl_seat() { open_slide(6, 7); }

    /// The labels of the options that are chosen.
    std::vector<std::string> chosen() const {
        std::vector<std::string> labels;
        for (const auto& option : at("Main_mov").children()) {
            // An option stands at frame 2 while it is chosen, and its last text is its label.
            if (frame(*option) == 2) {
                labels.push_back(texts(*option).back());
            }
        }
        return labels;
    }
};

TEST_F(owl_seat, the_option_tapped_last_is_the_one_chosen_and_the_voice_goes_on) {
    EXPECT_THAT(chosen(), IsEmpty());
    // "third" comes twice in a row to show that choosing it again does not clear it.
    for (const char* label : {"second", "fourth", "first", "third", "third", "second"}) {
        solve_check_choice(*this, label);
        EXPECT_THAT(chosen(), ElementsAre(label));
        const std::string seat = std::string("in the ") + label + " carriage.";
        EXPECT_THAT(words("Main_mov"), HasSubstr(seat));
    }
    EXPECT_THAT(voice(), HasSubstr("Where shall I sit?"));

    tap("pre_Btn");
    tap("nxt_Btn");
    EXPECT_THAT(chosen(), IsEmpty());
}

TEST_F(owl_seat, a_cleared_option_can_be_chosen_again_anywhere_on_it) {
    // Drawn in by 20 on each side, so that the corners tried lie well within the option.
    const rect whole = at("Ans_mov6").bounds_on_stage().grown(-20);
    for (const point place : {whole.centre(),
                              {whole.left, whole.top},
                              {whole.right, whole.bottom},
                              centre("Ans_mov6/Chack_box")}) {
        tap(place);
        EXPECT_THAT(chosen(), ElementsAre("second"));
        EXPECT_FALSE(at("Ans_mov6").takes_pointer_input());
        // The chosen option no longer takes the pointer, so another is chosen to free it for the
        // next place.
        tap("Ans_mov8");
    }
}

TEST_F(owl_seat, a_press_swells_the_check_box_but_only_a_whole_tap_chooses) {
    press("Ans_mov5");
    wait(1s);
    EXPECT_EQ(frame("Ans_mov5/Chack_box"), 7);
    // Lifting on another option lets the box run on from frame 7 to 13 and chooses neither.
    lift("Ans_mov7");
    wait(1s);
    EXPECT_EQ(frame("Ans_mov5/Chack_box"), 13);
    EXPECT_THAT(chosen(), IsEmpty());
}

}  // namespace
}  // namespace tamsel
