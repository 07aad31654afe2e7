// The body of an information panel that shows its text a page at a time. Turning a page leaves
// the sound playing.
#pragma once

#include "platform/stage/behaviour.hpp"

namespace tamsel {

void bind_paged_texts(behaviour_registry& registry);

}  // namespace tamsel
