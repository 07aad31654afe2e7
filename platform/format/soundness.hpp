// What a unit must satisfy beyond being well-formed, so that the stage and the painter can trust
// every index, frame and number in it.
#pragma once

#include "platform/format/content.hpp"

namespace tamsel::content {

bool is_sound(const unit& candidate);

}  // namespace tamsel::content
