// Even/odd marking: of four groups of things the learner presses the even ones (`jor`). A press on
// any group, also an odd one (`bijor`), shows for good how it pairs up.
#pragma once

#include "platform/stage/behaviour.hpp"

namespace tamsel {

void bind_jor_bijor(behaviour_registry& registry);

}  // namespace tamsel
