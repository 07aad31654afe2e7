/*
 * Stops the sheet and wires each answer to show itself, with one reload button to hide them all.
 * What is shown is recorded nowhere but in the frames of the answer clips, so showing and hiding
 * are just moves between two frames.
 */
#include "tap/ans_reveal.hpp"

#include <array>

#include "shell/feedback_clip.hpp"
#include "shell/hover_button.hpp"

namespace tamsel {
namespace {

struct ans_reveal_member {
    std::string_view unit;
    int answers;
};

constexpr auto members = std::to_array<ans_reveal_member>({
    {.unit = "Pat5_S1A", .answers = 5},
    {.unit = "Pat5_S1C", .answers = 10},
    {.unit = "Pat5_S1E", .answers = 16},
    {.unit = "Pat5_S1F", .answers = 17},
});

class ans_reveal final : public behaviour {
public:
    ans_reveal(const binding& bound, const ans_reveal_member& member)
        : behaviour(bound), member_(member) {}

    void enter_frame(int /*frame*/) override {
        // The frame number does not matter: the sheet stays on the frame where it is first
        // stopped.
        self.stop();
        for (int number = 1; number <= member_.answers; ++number) {
            wire_button(ans_btn(number), [this, number] { ans_btn_click(number); });
        }
        wire_button(self.child("reloadBtn"), [this] { reset_all(); });
    }

private:
    clip ans_btn(int number) const {
        // The first answer has no number in its name: ans_btn, then ans_btn2, ans_btn3 and so on.
        return self.child(number == 1 ? "ans_btn" : numbered("ans_btn", number));
    }

    void ans_btn_click(int number) const { ans_btn(number).go_and_stop(feedback_clip::shown); }

    void reset_all() const {
        for (int number = 1; number <= member_.answers; ++number) {
            // Answers that are still hidden are sent to their first frame too, which changes
            // nothing for them.
            ans_btn(number).go_and_stop(feedback_clip::idle);
        }
    }

    const ans_reveal_member& member_;
};

}  // namespace

void bind_reveal_sheets(behaviour_registry& registry) {
    for (const ans_reveal_member& member : members) {
        registry.bind<ans_reveal>(member.unit, root_symbol, member);
    }
}

}  // namespace tamsel
