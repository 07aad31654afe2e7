// The learner draws a line from a start item to its partner, and sees the outcome of the last line.
#pragma once

#include "platform/stage/behaviour.hpp"

namespace tamsel {

void bind_line_joins(behaviour_registry& registry);

}  // namespace tamsel
