// How a learner answers an answer choice, by the words on screen.
#pragma once

#include "tests/support/learner.hpp"

namespace tamsel {

/// Waits for the cards of a freshly loaded choice, and taps the number that its sentence asks for.
/// Returns the name of the card tapped.
std::string solve_ans_choice(learner& child);

}  // namespace tamsel
