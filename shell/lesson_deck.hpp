// The seven lesson decks. A deck shows its intro, then its menu, then one slide at a time, loading
// each afresh and unloading what it leaves. The seventh has slides only.
#pragma once

#include "platform/stage/behaviour.hpp"

namespace tamsel {

void bind_lesson_decks(behaviour_registry& registry);

}  // namespace tamsel
