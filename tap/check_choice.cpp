/*
 * Lets the learner mark one of four options. A tap moves the chosen clip to its marked frame and
 * the others back to their first, while hovering plays segments of the check box inside an option.
 */
#include "tap/check_choice.hpp"

#include <array>

#include "shell/feedback_clip.hpp"
#include "shell/hover_button.hpp"

namespace tamsel {
namespace {

constexpr std::array options{"Ans_mov5", "Ans_mov6", "Ans_mov7", "Ans_mov8"};

handler playing_check_box(const clip& option, std::string_view label) {
    // The check box is looked up when the event comes, since the option may have changed frame
    // after it was wired.
    return [option, label] { option.child("Chack_box").go_and_play(label); };
}

class check_choice final : public behaviour {
public:
    using behaviour::behaviour;

    void enter_frame(int /*frame*/) override {
        for (const std::string_view name : options) {
            const clip option = self.child(name);
            wire_button(option, [this, option] { Ans_mov_click(option); });
            option.on(event::roll_over, playing_check_box(option, "check_over"));
            option.on(event::roll_out, playing_check_box(option, "check_out"));
        }
    }

private:
    void Ans_mov_click(const clip& chosen) const {
        for (const std::string_view name : options) {
            const clip option = self.child(name);
            // Each tap sets all the options, so no more than one stays marked.
            option.go_and_stop(option == chosen ? feedback_clip::shown : feedback_clip::idle);
        }
        // For good: from now on only the clips inside it pass taps to it.
        chosen.set_pointer_input(false);
    }
};

}  // namespace

void bind_check_choice(behaviour_registry& registry) {
    // Bound to a symbol within the unit, not its root, so the option names are looked up inside
    // that clip.
    registry.bind<check_choice>("Pat6_S7", "Main_mov_1");
}

}  // namespace tamsel
