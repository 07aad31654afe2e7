/*
 * Stops a question's timeline at the end of its intro and only then makes the answers into
 * buttons, each playing its own feedback. A row for each unit gives the number of answers and the
 * frame on which this happens.
 */
#include "tap/ans_choice.hpp"

#include <array>

#include "shell/feedback_clip.hpp"
#include "shell/hover_button.hpp"

namespace tamsel {
namespace {

struct ans_choice_member {
    std::string_view unit;
    int answers;
    /// Where the intro ends, and the answers begin to take taps.
    int wiring_frame;
};

constexpr auto members = std::to_array<ans_choice_member>({
    {.unit = "Pat2_S3A", .answers = 2, .wiring_frame = 86},
    {.unit = "Pat2_S3B", .answers = 2, .wiring_frame = 37},
    {.unit = "Pat2_S3C", .answers = 2, .wiring_frame = 49},
    {.unit = "Pat2_S3D", .answers = 2, .wiring_frame = 48},
    {.unit = "Pat2_S4A", .answers = 3, .wiring_frame = 86},
    {.unit = "Pat2_S4C", .answers = 3, .wiring_frame = 37},
});

class ans_choice final : public behaviour {
public:
    ans_choice(const binding& bound, const ans_choice_member& member)
        : behaviour(bound), member_(member) {}

    void enter_frame(int frame) override {
        // Pat2_S3B passes frames 1 to 36 untouched, then stops on 37 and wires ans_1 and ans_2.
        if (frame != member_.wiring_frame) {
            return;
        }
        self.stop();
        for (int number = 1; number <= member_.answers; ++number) {
            const clip answer = self.child(numbered("ans_", number));
            // The clip is captured by value, because the loop's variable is gone by the time a tap
            // comes.
            wire_button(answer, [this, answer] { ans_click(answer); });
        }
    }

private:
    void ans_click(const clip& answer) const {
        // Starts past the resting first frame. No tap is recorded, so another tap plays the
        // feedback from its start again.
        answer.go_and_play(feedback_clip::shown);
        app.stop_all_sound();
    }

    const ans_choice_member& member_;
};

}  // namespace

void bind_ans_choices(behaviour_registry& registry) {
    for (const ans_choice_member& member : members) {
        registry.bind<ans_choice>(member.unit, root_symbol, member);
    }
}

}  // namespace tamsel
