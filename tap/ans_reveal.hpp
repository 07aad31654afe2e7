// A sheet of hidden answers. A tap shows one, and reload hides them all again; nothing is judged.
#pragma once

#include "platform/stage/behaviour.hpp"

namespace tamsel {

void bind_reveal_sheets(behaviour_registry& registry);

}  // namespace tamsel
