// After an intro, twenty-four items go each onto its own target. Nothing is counted.
#pragma once

#include "platform/stage/behaviour.hpp"

namespace tamsel {

void bind_drag_match_board(behaviour_registry& registry);

}  // namespace tamsel
