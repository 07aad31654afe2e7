/*
 * Checks each frame that the timeline enters against the step table: a holding frame stops it, and
 * a first frame makes that step current, sets the looks of next and previous, and calls
 * begin_step. Taps only move the timeline; the index follows when the new step's first frame is
 * entered.
 */
#include "shell/stepping_timeline.hpp"

#include <algorithm>

namespace tamsel {

void stepping_timeline::enter_frame(int frame) {
    const auto& steps = table_.steps;
    // Searched apart from the first frame, because a played step stops later than it starts. A
    // held step matches both searches.
    if (std::ranges::find(steps, frame, &step::holding_frame) != steps.end()) {
        self.stop();
    }
    const auto entered = std::ranges::find(steps, frame, &step::first_frame);
    if (entered == steps.end()) {
        return;
    }

    if (entered == steps.begin()) {
        wire(table_.next, [this] { nxt_btn_click(); });
        wire(table_.previous, [this] { pre_btn_click(); });
        if (table_.reload) {
            wire(*table_.reload, [this] { reloadBtn_click(); });
        }
        set_up();
    }
    const auto index = static_cast<std::size_t>(entered - steps.begin());
    slide_jamping = index;
    entered->next.put_on(self.child(table_.next.name));
    entered->previous.put_on(self.child(table_.previous.name));
    begin_step(index);
}

void stepping_timeline::wire(const step_button& button, handler action) const {
    if (button.hover) {
        wire_hover_button(self.child(button.name), *button.hover, std::move(action));
    } else {
        wire_button(self.child(button.name), std::move(action));
    }
}

void stepping_timeline::nxt_btn_click() {
    if (slide_jamping) {
        step_to(*slide_jamping + 1, table_.steps[*slide_jamping].next);
    }
}

void stepping_timeline::pre_btn_click() {
    // At step 0 the subtraction wraps round to a huge index. It goes unused as long as that step's
    // previous does not lead on; otherwise at() throws.
    if (slide_jamping) {
        step_to(*slide_jamping - 1, table_.steps[*slide_jamping].previous);
    }
}

void stepping_timeline::step_to(std::size_t neighbour, const button_look& tapped) {
    // Read before the move, because entering the new step can change slide_jamping before go_to
    // returns.
    const std::size_t left = slide_jamping.value_or(0);
    if (tapped.leads_on) {
        go_to(table_.steps.at(neighbour));
        stop_sound();
        leave_step(left);
    } else if (table_.steps[left].label.empty()) {
        stop_sound();  // frame by frame, a tap silences even where it cannot move
    }
}

void stepping_timeline::reloadBtn_click() const {
    go_to(table_.steps.front());
    stop_sound();
}

// A held step's own script stops the timeline before the move returns.
void stepping_timeline::go_to(const step& target) const {
    target.label.empty() ? self.go_and_stop(target.first_frame) : self.go_and_play(target.label);
}

void stepping_timeline::stop_sound() const {
    if (table_.sound == step_sound::stopped) {
        app.stop_all_sound();
    }
}

}  // namespace tamsel
