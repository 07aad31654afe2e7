// Makes a choice in the single-choice group by touch.
#pragma once

#include "tests/support/learner.hpp"

namespace tamsel {

/// Taps the option with this label; any of them will do.
void solve_check_choice(learner& child, std::string_view label = "third");

}  // namespace tamsel
