// The information panels: a handle brings a body of text into view, and the cross in the body
// sends it away again. A panel works by itself, whatever unit it is placed in.
#pragma once

#include "platform/stage/behaviour.hpp"

namespace tamsel {

void bind_info_panels(behaviour_registry& registry);

}  // namespace tamsel
