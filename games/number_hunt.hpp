// The number hunts: a minute in which to tap the ten right numbers among twenty. A right one earns
// ten points, once; a wrong one costs ten.
#pragma once

#include "platform/stage/behaviour.hpp"

namespace tamsel {

void bind_number_hunts(behaviour_registry& registry);

}  // namespace tamsel
