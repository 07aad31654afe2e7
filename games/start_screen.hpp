// The first frame of a game that waits for the learner, so that the rules can be heard before the
// clock runs.
#pragma once

#include "platform/stage/behaviour.hpp"

namespace tamsel {

/// Holds the game until `Start_btn` is tapped, which plays it from its second frame.
void set_up_start_screen(const clip& game, const clip& Start_btn, application& app);

}  // namespace tamsel
