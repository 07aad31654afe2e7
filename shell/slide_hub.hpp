// The slides that step through sub-slides. Every arrival at a step loads a fresh copy. A label hub
// unloads the one that next or previous leaves; a frame hub unloads nothing, so its copies run on
// out of view until the hub itself goes.
#pragma once

#include "platform/stage/behaviour.hpp"

namespace tamsel {

void bind_slide_hubs(behaviour_registry& registry);

}  // namespace tamsel
