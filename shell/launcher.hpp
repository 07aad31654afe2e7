// The unit that the app starts with: the lesson menu, mute and exit, and one state for each lesson,
// which shows that lesson's deck under a home button.
#pragma once

#include "platform/stage/behaviour.hpp"

namespace tamsel {

inline constexpr std::string_view launcher_unit = "index";

void bind_launcher(behaviour_registry& registry);

}  // namespace tamsel
