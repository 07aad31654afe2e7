// How a learner solves the tap exercises on even and odd, by the numbers on the screen.
#pragma once

#include "tests/support/learner.hpp"

namespace tamsel {

/// Taps the groups of an even number of things.
void solve_jor_bijor(learner& child);

/// Marks every even or every odd box, whichever the task's sentence asks for.
void solve_number_board(learner& child);

}  // namespace tamsel
