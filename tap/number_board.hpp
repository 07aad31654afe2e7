// A board of fifty number boxes, on which the learner marks the even ones or the odd ones. It
// counts nothing and never ends: the pattern that the marks make is the reward.
#pragma once

#include "platform/stage/behaviour.hpp"

namespace tamsel {

void bind_number_boards(behaviour_registry& registry);

}  // namespace tamsel
