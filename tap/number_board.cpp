#include "tap/number_board.hpp"

#include <array>

#include "shell/feedback_clip.hpp"
#include "shell/hover_button.hpp"

namespace tamsel {
namespace {

enum class parity { even, odd };

constexpr parity parity_of(int number) {
    return number % 2 == 0 ? parity::even : parity::odd;
}

struct number_board_member {
    std::string_view unit;
    parity asked;
    /// The last frame of the build-up, before which no box answers.
    int ready_frame;
    bool has_reload = false;
};

constexpr auto members = std::to_array<number_board_member>({
    {.unit = "Pat4_S9A", .asked = parity::even, .ready_frame = 96},
    {.unit = "Pat4_S9B", .asked = parity::even, .ready_frame = 95},
    {.unit = "Pat4_S10A", .asked = parity::odd, .ready_frame = 97, .has_reload = true},
    {.unit = "Pat4_S10B", .asked = parity::odd, .ready_frame = 100},
});

constexpr int box_count = 50;

class number_board final : public behaviour {
public:
    number_board(const binding& bound, const number_board_member& member)
        : behaviour(bound), member_(member) {}

    void enter_frame(int frame) override {
        if (frame != member_.ready_frame) {
            return;
        }
        self.stop();
        for (int index = 1; index <= box_count; ++index) {
            wire_hover_button(
                numMC(index).child("button_body"), entry_labels,
                [this, index] { numMC_click(index); }, hover_events::over_and_out);
        }
    }

private:
    clip numMC(int index) const { return self.child(numbered("numMC_", index)); }

    // Every board starts on an odd number, so a box's index has the parity of what it shows.
    void numMC_click(int index) const {
        if (parity_of(index) == member_.asked) {
            numMC(index).go_and_stop(feedback_clip::shown);
            app.stop_all_sound();
        }
    }

    const number_board_member& member_;
};

/// The root around a board with a reload. The build-up places every box anew, and so unmarked.
class board_reload final : public behaviour {
public:
    using behaviour::behaviour;

    void enter_frame(int /*frame*/) override {
        wire_hover_button(self.child("reloadBtn"), reload_labels,
                          [this] { reloadBtn_click_pre(); });
    }

private:
    void reloadBtn_click_pre() const { self.child("main_movie").go_and_play(1); }
};

}  // namespace

void bind_number_boards(behaviour_registry& registry) {
    for (const number_board_member& member : members) {
        registry.bind<number_board>(member.unit, "box_animation_1", member);
        if (member.has_reload) {
            registry.bind<board_reload>(member.unit, root_symbol);
        }
    }
}

}  // namespace tamsel
