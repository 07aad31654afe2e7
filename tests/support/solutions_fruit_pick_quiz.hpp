// Solves the fruit quiz by touch, going by the words of each question and the row on the screen.
#pragma once

#include "tests/support/learner.hpp"

namespace tamsel {

/// The five fruits of the question shown, from left to right.
std::vector<const node*> fruits_in_row(const learner& child);

/// The fruit that the question shown asks for.
const node& fruit_asked_for(const learner& child);

/// Answers the question shown, and waits for the next.
void solve_fruit_question(learner& child);

/// Answers all seven questions, which brings back the first.
void solve_fruit_pick_quiz(learner& child);

}  // namespace tamsel
