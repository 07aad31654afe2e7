/*
 * Shows and hides the panel that ends a play: showing fades it in, stops the clock and picks the
 * frame for the verdict. set_up must come first, since it finds the clip that the other methods
 * work on.
 */
#include "games/result_panel.hpp"

#include "shell/hover_button.hpp"

namespace tamsel {

void result_panel::set_up(const clip& holder, handler play_again_click) {
    timeOver = holder.child("timeOver");
    // The fade in hideResult takes 100 ms, so this hides the panel at once.
    timeOver.set_opacity(0);
    hideResult();
    wire_hover_button(timeOver.child("play_again"), {"PA_over", "PA_out"},
                      std::move(play_again_click));
}

void result_panel::showResult(verdict reached) const {
    timeOver.tween({.fade = 1}, 500ms, ease::cubic_out);
    clock_.stop();
    prepare(reached);
}

void result_panel::showResult(const score& reached) const {
    showResult(verdict_on(reached));
    // Only now, since each of the panel's frames has a field of its own.
    timeOver.child("finalScore").set_text(reached.digits());
}

void result_panel::hideResult() const {
    timeOver.tween({.fade = 0}, 100ms, ease::cubic_out);
}

void result_panel::prepare(verdict reached) const {
    timeOver.go_and_stop(static_cast<int>(reached));
    timeOver.raise();
}

}  // namespace tamsel
