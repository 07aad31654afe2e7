// Nine items and two targets. One item belongs on each target; the other seven always go home.
#pragma once

#include "platform/stage/behaviour.hpp"

namespace tamsel {

void bind_drag_boards(behaviour_registry& registry);

}  // namespace tamsel
