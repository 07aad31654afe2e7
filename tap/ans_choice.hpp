// A question with two or three answers, each of which plays its own feedback when tapped. Which one
// is right is the drawing's affair: nothing is judged, locked or reset.
#pragma once

#include "platform/stage/behaviour.hpp"

namespace tamsel {

void bind_ans_choices(behaviour_registry& registry);

}  // namespace tamsel
