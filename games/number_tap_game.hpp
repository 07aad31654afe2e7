// The number tap game: ten questions ask for 51 to 60 in turn, each among ten tiles. The clock
// alone moves from one question to the next.
#pragma once

#include "platform/stage/behaviour.hpp"

namespace tamsel {

void bind_number_tap_game(behaviour_registry& registry);

}  // namespace tamsel
