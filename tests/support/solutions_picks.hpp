// How a learner works through the reveal sheets, the number pick and the ordered card pick. Each
// starts on the freshly loaded unit and goes by the words on the screen.
#pragma once

#include "tests/support/learner.hpp"

namespace tamsel {

/// Taps every question mark of the sheet that shows, such as "Pat5_S1A".
void solve_reveal_sheet(learner& child, const std::string& unit);

/// Answers the question of the screen that shows.
void solve_number_pick_screen(learner& child);
/// Answers all five, and ends on the last.
void solve_number_pick(learner& child);

/// Taps the `count` smallest cards in order.
void solve_ordered_card_pick(learner& child, int count = 10);

}  // namespace tamsel
