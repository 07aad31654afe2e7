/*
 * Asks ten questions against one clock, with the questions laid out along the timeline and
 * described by a table. Entering a question's frame stops the timeline and wires its tiles, whose
 * taps change the score and the feedback clip but never move on. The clock's callback does that:
 * every ten seconds it plays from the label of the next question, until the time is up or the
 * score is full and the panel opens. Playing again returns to frame 1, where the set-up starts
 * panel, clock and score afresh.
 */
#include "games/number_tap_game.hpp"

#include <array>

#include "games/result_panel.hpp"
#include "shell/feedback_clip.hpp"
#include "shell/hover_button.hpp"

namespace tamsel {
namespace {

/// The numbers whose wrong looks a feedback clip has, in the order of its frames.
using wrong_numbers = std::array<int, 9>;

struct question {
    std::string_view label;
    int state_frame;
    std::string_view right_tile;
    std::string_view decoration;
    std::string_view feedback;
    /// A wrong tile's name is this and its number.
    std::string_view wrong_stem;
    wrong_numbers wrong;
};

// The row's place is the question's turn: Count divides the time passed by ten seconds and takes
// the row of that number. The first and last rows also choose the frames for the set-up and the
// reload button, so rows must stay in order of play.
constexpr auto questions = std::to_array<question>({
    {"", 1, "mc51", "snfl", "ans", "a", {59, 54, 52, 56, 58, 53, 57, 55, 60}},
    {"b", 9, "l1mc52", "l1snfl", "ans1", "b", {59, 54, 56, 58, 53, 57, 55, 51, 60}},
    {"c", 15, "l2mc53", "l2snflw", "ans2", "c", {59, 54, 52, 56, 58, 55, 51, 60, 57}},
    {"d", 21, "l3mc54", "l3snflw", "ans3", "d", {59, 52, 56, 58, 53, 57, 55, 51, 60}},
    {"e", 28, "l4mc55", "l4snflw", "ans4", "e", {59, 54, 52, 56, 58, 53, 57, 51, 60}},
    {"f", 34, "l5mc56", "l5snflw", "ans5", "f", {59, 54, 52, 58, 53, 57, 55, 51, 60}},
    {"g", 39, "l6mc57", "l6snflw", "ans6", "g", {59, 54, 52, 56, 58, 53, 55, 51, 60}},
    {"h", 44, "l7mc58", "l7snflw", "ans7", "h", {59, 54, 52, 56, 53, 57, 55, 51, 60}},
    {"i", 49, "l8mc59", "l8snflw", "ans8", "i", {54, 52, 56, 58, 53, 57, 55, 51, 60}},
    {"j", 54, "l9mc60", "l9snflw", "ans9", "mc", {59, 54, 52, 56, 58, 53, 57, 55, 51}},
});

/// As the clock shows it.
constexpr auto question_time = 10s;

class number_tap_game final : public behaviour {
public:
    using behaviour::behaviour;

    void enter_frame(int frame) override {
        if (frame == questions.front().state_frame) {
            set_up_game();
        } else if (frame == questions.back().state_frame) {
            wire_button(
                self.child("reloadBtn"), [this] { play_again_click(); }, event::press);
        }
        for (const question& asked : questions) {
            if (frame == asked.state_frame) {
                self.stop();
                wire_tiles(asked);
            }
        }
    }

private:
    void set_up_game() {
        app.activate(tween_plugin_set);
        panel_.set_up(self, [this] { play_again_click(); });
        clock_.startClock(self, [this] { startCount(); });
        score_.start(self);
    }

    void wire_tiles(const question& asked) {
        // The handlers keep a reference to the row, which stays valid because the table is a
        // constant with static storage.
        wire_button(
            self.child(asked.right_tile), [this, &asked] { right_tap(asked); }, event::press);
        // The place in the row picks the feedback frame: in the first question 59 gives the first
        // wrong look and 52, third in the row, gives wrong + 2.
        for (int look = feedback_clip::wrong; const int number : asked.wrong) {
            const auto tapped = [this, &asked, look] { wrong_tap(asked, look); };
            wire_button(self.child(numbered(asked.wrong_stem, number)), tapped, event::press);
            ++look;
        }
    }

    void right_tap(const question& asked) {
        const clip tile = self.child(asked.right_tile);
        // It can be pressed for as long as it fades, but counts only once.
        tile.off(event::press);
        for (const clip& fading : {tile, self.child(asked.decoration)}) {
            fading.tween({.fade = 0}, 500ms, ease::cubic_out);
        }
        score_.count_right();
        self.child(asked.feedback).go_and_stop(feedback_clip::shown);
    }

    void wrong_tap(const question& asked, int look) {
        score_.count_wrong();
        self.child(asked.feedback).go_and_stop(look);
    }

    void startCount() const {
        if (score_.is_full() || clock_.has_run_out()) {
            panel_.showResult(verdict_on(score_));
        }
        Count();
    }

    /// Moves on to the next question if the time of this one is up.
    void Count() const {
        // At 20 seconds 20 / 10 gives row 2, labelled c. The run-out test comes first, since the
        // full 100 seconds would give row 10, one past the last.
        if (!clock_.has_run_out() && clock_.passed() % question_time == 0s) {
            const auto next = static_cast<std::size_t>(clock_.passed() / question_time);
            self.go_and_play(questions[next].label);
        }
    }

    /// Also the reload. The set-up there hides the panel at once and replaces the clock.
    void play_again_click() const { self.go_and_stop(1); }

    countdown_clock clock_{{.start = 1min + 40s, .tick = 800ms, .myCount = 500}};
    result_panel panel_{clock_};
    score score_{{.step = 1, .full_marks = 10}};
};

}  // namespace

void bind_number_tap_game(behaviour_registry& registry) {
    registry.bind<number_tap_game>("Pat3_S8", root_symbol);
}

}  // namespace tamsel
