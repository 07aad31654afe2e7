#include "tests/support/solutions_check_choice.hpp"

namespace tamsel {

void solve_check_choice(learner& child, std::string_view label) {
    child.tap(child.showing(label, "Main_mov"));
    child.wait(1s);
}

}  // namespace tamsel
