/*
 * Turns drawn clips into buttons by attaching handlers that run the owner's action and play
 * segments of the clip's own timeline. The hover kind builds on the plain kind and adds two
 * pointer handlers; the touch kind folds its leave segment into the action's handler.
 */
#include "shell/hover_button.hpp"

namespace tamsel {
namespace {

handler playing_from(const clip& button, std::string_view label) {
    // Keeps a view of the label, not a copy, so the label's characters must outlive the handler,
    // as string literals do.
    return [button, label] { button.go_and_play(label); };
}

}  // namespace

void wire_button(const clip& button, handler action, event acts_on) {
    button.set_hand_cursor(true);
    button.on(acts_on, std::move(action));
}

void wire_hover_button(const clip& button, hover_labels labels, handler action,
                       hover_events events) {
    const bool rolls = events == hover_events::roll;
    wire_button(button, std::move(action));
    button.on(rolls ? event::roll_over : event::over, playing_from(button, labels.enter));
    button.on(rolls ? event::roll_out : event::out, playing_from(button, labels.leave));
}

void wire_touch_button(const clip& button, hover_labels labels, handler action) {
    const auto act_and_leave = [button, labels, action = std::move(action)] {
        action();
        button.go_and_play(labels.leave);
    };
    wire_button(button, act_and_leave, event::touch_end);
    button.on(event::touch_begin, playing_from(button, labels.enter));
}

}  // namespace tamsel
