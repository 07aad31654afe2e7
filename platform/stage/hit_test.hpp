// Finds the clip that a finger touches.
#pragma once

#include "platform/stage/node.hpp"

namespace tamsel {

/// The innermost clip of the topmost body that takes pointer input at `place`, or null. A drawing
/// is hit anywhere in its rectangle, inside any window or mask, at any opacity.
node* clip_under(node& root, point place);

}  // namespace tamsel
