/*
 * Each question lives on its own frame of the quiz's timeline. Entering a frame stops it there,
 * glides the heading and five fruits into place and wires the fruits. A wrong fruit starts the
 * shared message clip; the right one rewinds that message and plays its own clip, whose later
 * frame moves the parent timeline on. That frame change enters the next question, so the frame
 * number is the only progress kept between the quiz and its answer clips.
 */
#include "tap/fruit_pick_quiz.hpp"

#include <array>
#include <optional>

#include "shell/feedback_clip.hpp"
#include "shell/hover_button.hpp"

namespace tamsel {
namespace {

constexpr std::string_view quiz_unit = "Pat6_S6";
constexpr int fruits_per_question = 5;

/// Where a question's fruits land, in the order of their numbers.
using fruit_xs = std::array<double, fruits_per_question>;

/// Question k is frame k. Fruits are numbered on from one question to the next.
struct question {
    std::string_view heading;
    fruit_xs xs;
    int right_fruit;
    /// The wrong fruit that plays the message from its third frame, not its second.
    std::optional<int> later_message_fruit{};
};

constexpr fruit_xs usual_xs{224.35, 408.05, 586.35, 768.4, 964.1};

// Entry 0 serves frame 1. Fruit numbers here are the running ones, not places in the row: frame 3
// holds fruits 11 to 15, and 15 is right. Landing places need not rise with the numbers: in frame
// 2, fruit 9 lands at 981.05, to the right of fruit 10 at 788.1.
constexpr auto questions = std::to_array<question>({
    {"heading_mov", usual_xs, 4, 3},
    {"heading_mov2", {224.35, 407.4, 586.35, 981.05, 788.1}, 7, 8},
    {"heading_mov3", usual_xs, 15, 13},
    {"heading_mov4", usual_xs, 18, 20},
    {"heading_mov5", usual_xs, 21, 25},
    {"heading_mov5", {274.35, 408.05, 586.35, 768.4, 964.1}, 26},
    {"heading_mov5", {237.05, 381.05, 582.5, 753.95, 934.05}, 31},
});

constexpr point heading_place{565, 156.1};
constexpr double row_y = 311.2;
constexpr colour hover_colour = 0xFF33CC;

handler tinting(const clip& fruit, double amount) {
    return [fruit, amount] { fruit.tween({.tinted = tint{hover_colour, amount}}, 1s); };
}

class fruit_pick_quiz final : public behaviour {
public:
    using behaviour::behaviour;

    void enter_frame(int frame) override {
        self.stop();
        // This also runs when the last question leads back to frame 1, so whatever was still
        // sounding is cut off before the new round.
        if (frame == 1) {
            app.activate(tween_plugin_set);
            self.child("bg_mov").set_mask(self.child("mask_mov"));
            app.stop_all_sound();
        }
        // The checked access throws if the timeline ever has more frames than the table has
        // entries, so the two must grow together.
        const question& asked = questions.at(static_cast<std::size_t>(frame - 1));
        self.child(asked.heading).tween({.position = heading_place}, 200ms, ease::bounce_out);

        // Frame 3 starts from 10, and the increment before use then gives fruits 11 to 15.
        int number = (frame - 1) * fruits_per_question;
        duration glide{};
        for (const double x : asked.xs) {
            const clip fruit = self.child(numbered("fruit_", ++number));
            // All five start together but each takes half a second longer, from 500 ms for the
            // first to 2.5 s for the fifth, so they settle one after another.
            glide += 500ms;
            fruit.tween({.position = point{x, row_y}}, glide, ease::bounce_out);
            wire_button(fruit, fruit_MOUSE_DOWN(asked, fruit, number));
            fruit.on(event::roll_over, tinting(fruit, 0.5));
            fruit.on(event::roll_out, tinting(fruit, 0));
        }
    }

private:
    /// Answers a whole click, not the press alone.
    handler fruit_MOUSE_DOWN(const question& asked, const clip& fruit, int number) const {
        const clip message_mov = self.child("message_mov");
        if (number == asked.right_fruit) {
            return [this, fruit, message_mov] { right_click(fruit, message_mov); };
        }
        // An empty optional equals no number, so the last two questions play the message from
        // `shown` for each wrong fruit. On frame 1, fruit 3 starts at `wrong`, and fruits 1, 2 and
        // 5 at `shown`.
        const int from =
            number == asked.later_message_fruit ? feedback_clip::wrong : feedback_clip::shown;
        return [message_mov, from] { message_mov.go_and_play(from); };
    }

    void right_click(const clip& fruit, const clip& message_mov) const {
        fruit.go_and_play(feedback_clip::shown);
        // The message speaks only while it plays.
        if (message_mov.frame() != feedback_clip::idle) {
            message_mov.go_and_stop(feedback_clip::idle);
            app.stop_all_sound();
        }
    }
};

struct answer_clip_member {
    std::string_view symbol;
    bool restarts_quiz = false;
    bool stops_sound = false;
};

constexpr auto answer_clips = std::to_array<answer_clip_member>({
    {.symbol = "fruit_11_25", .stops_sound = true},
    {.symbol = "fruit_12_35", .restarts_quiz = true, .stops_sound = true},
    {.symbol = "fruit_13_29"},
    {.symbol = "fruit_13_30"},
});

/// A right fruit. It rests until the quiz plays it.
class answer_clip final : public behaviour {
public:
    answer_clip(const binding& bound, const answer_clip_member& member)
        : behaviour(bound), member_(member) {}

    void enter_frame(int frame) override {
        if (frame == feedback_clip::idle) {
            self.stop();
        } else if (frame == moving_on_frame) {
            move_on();
        }
    }

private:
    static constexpr int moving_on_frame = 32;

    // The move ends this very clip, which the stage keeps until the turn is over.
    void move_on() const {
        // Entering frame 1 again lets the quiz stop itself there, so playing from it does not run
        // through the questions.
        if (member_.restarts_quiz) {
            self.parent().go_and_play(1);
        } else {
            self.parent().next_frame();
        }
        if (member_.stops_sound) {
            app.stop_all_sound();
        }
    }

    // Only a reference is kept, so the entry must outlive the clip; the table has static storage.
    const answer_clip_member& member_;
};

}  // namespace

void bind_fruit_pick_quiz(behaviour_registry& registry) {
    registry.bind<fruit_pick_quiz>(quiz_unit, root_symbol);
    for (const answer_clip_member& member : answer_clips) {
        registry.bind<answer_clip>(quiz_unit, member.symbol, member);
    }
}

}  // namespace tamsel
