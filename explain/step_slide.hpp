// The explanation slides, which the learner walks a step at a time with next, previous and reload.
// Their narration and animation are all in the content.
#pragma once

#include "platform/stage/behaviour.hpp"

namespace tamsel {

void bind_step_slides(behaviour_registry& registry);

}  // namespace tamsel
