// Five screens of drifting numbers, of which one answers the screen's question. Each tap replaces
// the verdict of the tap before; nothing is counted or locked.
#pragma once

#include "platform/stage/behaviour.hpp"

namespace tamsel {

void bind_number_pick(behaviour_registry& registry);

}  // namespace tamsel
