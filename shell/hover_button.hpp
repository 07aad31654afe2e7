// A drawn clip made into a button: it shows the hand cursor, plays a segment of its own timeline
// when the pointer comes and goes, and runs its owner's action when tapped.
#pragma once

#include <string_view>

#include "platform/stage/clip.hpp"

namespace tamsel {

/// The labels at which a button's two segments start.
struct hover_labels {
    std::string_view enter;
    std::string_view leave;
};

inline constexpr hover_labels next_labels{"nxtOver", "nxtOut"};
inline constexpr hover_labels reload_labels{"re_over", "re_out"};
inline constexpr hover_labels entry_labels{"button_over", "button_out"};

enum class hover_events {
    /// Once when the pointer enters the button as a whole, and once when it leaves.
    roll,
    /// Also whenever it passes between the button's parts.
    over_and_out,
};

/// A button without a hover look.
void wire_button(const clip& button, handler action, event acts_on = event::click);

void wire_hover_button(const clip& button, hover_labels labels, handler action,
                       hover_events events = hover_events::roll);

/// The launcher's kind: the enter segment starts when a finger lands; the action, and after it the
/// leave segment, when a finger lifts on the button.
void wire_touch_button(const clip& button, hover_labels labels, handler action);

}  // namespace tamsel
