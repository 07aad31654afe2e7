// The counting games: a minute in which to make a number by dragging counters to Tens and Ones.
// Two boards take turns, and only the two counts are judged.
#pragma once

#include "platform/stage/behaviour.hpp"

namespace tamsel {

void bind_counting_games(behaviour_registry& registry);

}  // namespace tamsel
