// A clip that keeps an explanation closed until the learner taps its button, and then stays open.
#pragma once

#include "platform/stage/behaviour.hpp"

namespace tamsel {

void bind_hotspots(behaviour_registry& registry);

}  // namespace tamsel
