#include "tap/number_pick.hpp"

#include "shell/feedback_clip.hpp"
#include "shell/stepping_timeline.hpp"

namespace tamsel {
namespace {

constexpr std::string_view unit = "Pat3_S11";
constexpr int numbers_in_group = 5;

/// The answer clip. Whichever look it takes, it silences what was being said.
class right_mov final : public behaviour {
public:
    using behaviour::behaviour;

    void enter_frame(int /*frame*/) override {
        self.stop();
        app.stop_all_sound();
    }
};

class number_pick final : public stepping_timeline {
public:
    using stepping_timeline::stepping_timeline;

private:
    void set_up() override {
        app.activate(tween_plugin_set);
        app.request_full_screen();
    }

    void begin_step(std::size_t index) override {
        const int screen = static_cast<int>(index) + 1;
        const clip Ans_mov = self.child("Ans_mov");
        Ans_mov.go_and_stop(feedback_clip::idle);

        // The group stands still under the finger, so that a number cannot drift out of a tap.
        const clip group = self.child(screen == 1 ? "All_numMC" : numbered("All_numMC_", screen));
        group.on(event::over, [group] { group.stop(); });
        group.on(event::out, [group] { group.play(); });

        // The first number is right on the first screen, the second on the second, and so on.
        for (int number = 1; number <= numbers_in_group; ++number) {
            const int verdict = number == screen ? feedback_clip::shown : feedback_clip::wrong;
            wire_button(group.child(numbered("numMC_", number)),
                        [Ans_mov, verdict] { Ans_mov.go_and_stop(verdict); });
        }
    }
};

}  // namespace

void bind_number_pick(behaviour_registry& registry) {
    registry.bind<number_pick>(unit, root_symbol,
                               step_table{labelled_steps("sl", {1, 6, 11, 16, 21})});
    registry.bind<right_mov>(unit, "right_mov");
}

}  // namespace tamsel
