/*
 * Finds the labelled clip by its words and taps its Chack_box.
 */
#include "tests/support/solutions_check_choice.hpp"

namespace tamsel {

void solve_check_choice(learner& child, std::string_view label) {
    child.tap(child.showing(label, "Main_mov").name() + "/Chack_box");
    child.wait(1s);
}

}  // namespace tamsel
