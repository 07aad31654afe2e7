// Four options with check boxes, of which the one tapped last is chosen. It judges nothing.
#pragma once

#include "platform/stage/behaviour.hpp"

namespace tamsel {

void bind_check_choice(behaviour_registry& registry);

}  // namespace tamsel
