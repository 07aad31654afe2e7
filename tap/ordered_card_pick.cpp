/*
 * Rewires all ten cards each time the timeline enters a step's frame: the card whose turn it is
 * gets the right handler, later ones the wrong handler, and earlier ones none. A right tap moves
 * the timeline to the next label, which brings the next wiring. Reload returns to the first label
 * and rewinds the cards.
 */
#include "tap/ordered_card_pick.hpp"

#include <array>

#include "shell/feedback_clip.hpp"
#include "shell/hover_button.hpp"

namespace tamsel {
namespace {

/// The right card of each step, from step 1 on.
constexpr auto right_cards = std::to_array<std::string_view>(
    {"ans_4", "ans_10", "ans_7", "ans_8", "ans_2", "ans_5", "ans", "ans_6", "ans_9", "ans_3"});
constexpr int last_step = right_cards.size();

/// When a wrong tap stops all sound: before or after it starts its feedback, or not at all.
enum class silence { before, after, never };

// Just two pairs differ from the rule of stopping sound afterwards: `ans` tapped in step 1 leaves
// sound alone, and `ans_3` tapped in step 7 stops it first.
silence silence_for(int step, std::string_view wrong_card) {
    if (step == 1 && wrong_card == "ans") {
        return silence::never;
    }
    return step == 7 && wrong_card == "ans_3" ? silence::before : silence::after;
}

class ordered_card_pick final : public behaviour {
public:
    using behaviour::behaviour;

    void enter_frame(int step) override {
        if (step == 1) {
            set_up();
        }
        // In step 3, `ans_4` and `ans_10` lose their click, `ans_7` is right and the other seven
        // are wrong. Deciding for every card anew also gives finished cards their handlers back
        // after a reload.
        for (int turn = 1; const std::string_view name : right_cards) {
            const clip card = self.child(name);
            if (turn < step) {
                card.off(event::click);
            } else if (turn == step) {
                wire_button(card, [this, card, step] { right_click(card, step); });
            } else {
                wire_button(card, [this, when = silence_for(step, name)] { wrong_click(when); });
            }
            ++turn;
        }
    }

private:
    void set_up() {
        Q_1 = self.child("Q_1");
        Q_2 = self.child("Q_2");
        self.child("nxt_btn").set_visible(false);
        self.child("pre_btn").set_visible(false);
        wire_hover_button(self.child("reloadBtn"), reload_labels, [this] { reloadBtn_click(); });
        self.stop();
    }

    void right_click(const clip& card, int step) const {
        card.go_and_play(feedback_clip::shown);
        // Step 3 leads to label `a4`. Step 10 has no successor, so the timeline stays there.
        if (step < last_step) {
            self.go_and_stop(numbered("a", step + 1));
        }
        Q_2.go_and_play(feedback_clip::shown);
        Q_1.go_and_stop(feedback_clip::idle);
        app.stop_all_sound();
    }

    void wrong_click(silence when) const {
        if (when == silence::before) {
            app.stop_all_sound();
        }
        Q_1.go_and_play(feedback_clip::shown);
        if (when == silence::after) {
            app.stop_all_sound();
        }
    }

    void reloadBtn_click() const {
        self.go_and_stop("a");
        // Going back a step does not touch the cards' own timelines, so each card that was played
        // must be rewound here.
        for (const std::string_view name : right_cards) {
            self.child(name).go_and_stop(feedback_clip::idle);
        }
    }

    /// The wrong feedback and the right feedback.
    clip Q_1;
    clip Q_2;
};

}  // namespace

void bind_ordered_card_pick(behaviour_registry& registry) {
    registry.bind<ordered_card_pick>("Pat3_S12", "Main");
}

}  // namespace tamsel
