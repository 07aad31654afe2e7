// The two goldfish of the parity sort. Each drifts along a track in the plane and then turns round
// in depth; between its tracks it follows its drawn keyframes. They take no part in the game.
#pragma once

#include "platform/stage/behaviour.hpp"

namespace tamsel {

/// The slide's root sets this, and the fish's turns are seen through it.
inline constexpr perspective_projection goldfish_projection{.field_of_view = 93.848413,
                                                            .centre = {275, 200}};

void bind_gold_fish(behaviour_registry& registry);

}  // namespace tamsel
