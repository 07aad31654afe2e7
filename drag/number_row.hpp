// Three rows of five slots. Every item has a slot of its own, and a row fills only in slot order.
#pragma once

#include "platform/stage/behaviour.hpp"

namespace tamsel {

void bind_number_rows(behaviour_registry& registry);

}  // namespace tamsel
