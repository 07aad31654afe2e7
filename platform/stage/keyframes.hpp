// Where a placement's keys put it on any frame.
#pragma once

#include <span>

#include "platform/stage/node.hpp"

namespace tamsel {

/// Before its first key and after its last, a placement stands still.
pose pose_on_frame(std::span<const content::key> keys, int frame);

}  // namespace tamsel
