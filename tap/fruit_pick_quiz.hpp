// Seven questions, each of five fruits in a row. A wrong fruit plays a hint; the right one plays
// its own clip, which moves the quiz on, and from the last question back to the first.
#pragma once

#include "platform/stage/behaviour.hpp"

namespace tamsel {

void bind_fruit_pick_quiz(behaviour_registry& registry);

}  // namespace tamsel
