// How a learner wins each timed game, going by the words on the screen. Each `solve_` starts on the
// freshly loaded unit, and ends with the result panel in view.
#pragma once

#include "tests/support/learner.hpp"

namespace tamsel {

/// Plays both boards.
void solve_counting_game(learner& child);
void solve_number_tap_game(learner& child);
void solve_number_hunt(learner& child);
void solve_parity_sort(learner& child);

// The parts of them that start with the clock running, and do not submit.

/// Uses the counters from `drag1` on.
void place_counters(learner& child, int tens, int ones);
/// The number tap game's tile for the number that is asked in words.
const node& asked_tile(const learner& child);
void tap_hunted_numbers(learner& child);
void sort_tiles(learner& child);

}  // namespace tamsel
