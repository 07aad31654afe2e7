/*
 * Runs a timed hunt among twenty numbers on one timeline: frame 1 holds the start screen, and the
 * frame after it stops and sets up the game. Taps move the score, while the clock calls back to
 * refresh the panel's look and to open the panel when time is up. The submit button opens it
 * early, and playing again resets numbers, score and clock in place, without going back to frame
 * 1.
 */
#include "games/number_hunt.hpp"

#include "games/result_panel.hpp"
#include "games/start_screen.hpp"
#include "shell/feedback_clip.hpp"
#include "shell/hover_button.hpp"

namespace tamsel {
namespace {

constexpr int number_count = 20;
constexpr colour shadow_shade = 0x000033;
constexpr duration shadow_time = 500ms;

/// By the clip's place in its family; which number it shows is up to the content.
constexpr bool is_right(int index) {
    return index % 2 == 0;
}

void num_over(const clip& numMC) {
    numMC.tween({.shadow = drop_shadow{shadow_shade, 1, 20}}, shadow_time);
}

void num_out(const clip& numMC) {
    numMC.tween({.shadow = drop_shadow{shadow_shade, 0, 0}}, shadow_time);
}

class number_hunt final : public behaviour {
public:
    using behaviour::behaviour;

    void enter_frame(int frame) override {
        if (frame == 1) {
            set_up_start_screen(self, self.child("Start_btn"), app);
        } else {
            set_up_game();
        }
    }

private:
    void set_up_game() {
        self.stop();
        score_.start(self);
        for (int index = 1; index <= number_count; ++index) {
            wire_number(index);
        }
        panel_.set_up(self, [this] { play_again_click(); });
        clock_.startClock(self, [this] { startCount(); });
        wire_button(self.child("submitBtn"), [this] { submitNow(); });
    }

    clip num(int index) const { return self.child(numbered("num_", index)); }

    void wire_number(int index) {
        const clip number = num(index);
        const clip numMC = number.child(numbered("numMC_", index));
        number.on(event::roll_over, [numMC] { num_over(numMC); });
        number.on(event::roll_out, [numMC] { num_out(numMC); });
        wire_button(number, [this, index] { num_click(index); });
    }

    // A right number pays only while its clip is idle; the jump to its shown frame is what makes a
    // second tap earn nothing. Wrong numbers keep no such state, so each tap on one costs ten
    // points again, down to 0.
    void num_click(int index) {
        if (!is_right(index)) {
            score_.count_wrong();
        } else if (num(index).frame() == feedback_clip::idle) {
            num(index).go_and_play(feedback_clip::shown);
            app.stop_all_sound();
            score_.count_right();
        }
    }

    void startCount() const {
        panel_.prepare(verdict_on(score_));
        if (clock_.has_run_out()) {
            panel_.showResult(score_);
        }
    }

    void submitNow() const { panel_.showResult(score_); }

    void play_again_click() {
        panel_.hideResult();
        score_.start(self);
        for (int index = 1; index <= number_count; ++index) {
            // num_click moves only right numbers off their idle frame, so only those are put back.
            if (is_right(index)) {
                num(index).go_and_stop(feedback_clip::idle);
            }
        }
        clock_.resumeClock();
    }

    countdown_clock clock_{{.start = 1min, .myCount = 1000}};
    result_panel panel_{clock_};
    // Ten right numbers at 10 points each make exactly 100, and is_full compares for equality.
    score score_{{.step = 10, .full_marks = 100}};
};

}  // namespace

void bind_number_hunts(behaviour_registry& registry) {
    for (const std::string_view unit : {"Pat4_S6", "Pat4_S7"}) {
        registry.bind<number_hunt>(unit, root_symbol);
    }
}

}  // namespace tamsel
