// Ten cards to be tapped in a fixed order. The clip that holds them has a frame for each step, and
// the frame that it shows is all the state there is.
#pragma once

#include "platform/stage/behaviour.hpp"

namespace tamsel {

void bind_ordered_card_pick(behaviour_registry& registry);

}  // namespace tamsel
