// How a learner solves the drag exercises: by reading the screen and doing the mathematics. Each
// solution starts on the freshly loaded unit, and ends with it solved and at rest.
#pragma once

#include <utility>
#include <vector>

#include "tests/support/learner.hpp"

namespace tamsel {

void solve_drag_board(learner& child);

/// Reads from the task whether the smallest or the greatest comes first.
void solve_number_rows(learner& child);

/// Each start item of a line-joining slide, with the target that shows the same number.
std::vector<std::pair<const node*, const node*>> pairs_to_join(const learner& child);

/// Joins every pair; the last one's line stays on show.
void solve_line_join(learner& child);

void solve_match_board(learner& child);

}  // namespace tamsel
