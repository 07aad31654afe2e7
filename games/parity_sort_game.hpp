// The parity sort: two minutes in which to drag the tiles 21 to 50 into the even and the odd tank.
// The right tank earns ten points, and the other costs ten.
#pragma once

#include "platform/stage/behaviour.hpp"

namespace tamsel {

void bind_parity_sort_game(behaviour_registry& registry);

}  // namespace tamsel
