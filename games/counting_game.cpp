/*
 * Runs two timed boards on one timeline, on which items are dropped into two areas and judged by
 * how many lie in each. Entering frame 15 or 16 sets up a board: the counts are cleared, the items
 * wired and the clock started. Each accepted drop raises a count, and each tick and the submit
 * button compare the counts with the wanted ones and hand the verdict to the panel. A restart
 * jumps the timeline back, so that the set-up runs again.
 */
#include "games/counting_game.hpp"

#include <array>

#include "drag/drag_item.hpp"
#include "games/result_panel.hpp"
#include "shell/feedback_clip.hpp"
#include "shell/hover_button.hpp"

namespace tamsel {
namespace {

struct counting_game_member {
    std::string_view unit;
    std::array<int, 2> target_counts;  // for drop_1 and drop_2
    std::string_view first_trace{};
    std::string_view second_trace{};
    bool first_board_raises = false;
};

constexpr auto members = std::to_array<counting_game_member>({
    {"Pat1_S7A", {4, 5}, "first_slide", "second_slide"},
    {"Pat1_S7B", {6, 2}, "111111", "22222", true},
    {"Pat1_S7C", {5, 5}},
    {"Pat1_S7D", {8, 7}},
    {"Pat1_S7E", {7, 4}},
});

constexpr int first_board_frame = 15;
constexpr int second_board_frame = 16;
constexpr int last_frame = 25;

constexpr int item_count = 20;
constexpr int slots_in_area = 10;

struct board_settings {
    std::string_view trace;
    std::string_view hit_trace;
    std::string_view success_clip;
    bool raises_items = false;
};

class counting_game final : public behaviour {
public:
    counting_game(const binding& bound, const counting_game_member& member)
        : behaviour(bound), member_(member) {}

    void enter_frame(int frame) override {
        if (frame == first_board_frame) {
            self.stop();
            set_up_first_board();
        } else if (frame == second_board_frame) {
            set_up_second_board();
        } else if (frame == last_frame) {
            self.stop();
        }
    }

private:
    void set_up_first_board() {
        set_up_board({member_.first_trace, "hit", "right", member_.first_board_raises});
        panel_.set_up(self, [this] { play_again_click(); });
        wire_hover_button(self.child("reloadBtn"), reload_labels, [this] { reloadBtn_click(); });
    }

    void set_up_second_board() {
        app.stop_all_sound();
        set_up_board({member_.second_trace, "hit_", "sright"});
        panel_.set_up(self, [this] { mclick2(); });
        wire_button(self.child("reloadBtn1"), [this] { mclick2(); });
    }

    void set_up_board(const board_settings& board) {
        app.activate(tween_plugin_set);
        if (!board.trace.empty()) {
            app.trace(board.trace);
        }
        myNum = {};
        // With 0, nothing is left above an item that is picked up; nullopt asks for no raise. Only
        // the first board of "Pat1_S7B" raises its items.
        const drag_options options{
            .release = release_heard::on_stage,
            .returns_to = return_point::pick_up,
            .left_above = board.raises_items ? std::optional(0) : std::nullopt,
            .hit_trace = board.hit_trace};
        for (int index = 1; index <= item_count; ++index) {
            const clip item = self.child(numbered("drag", index));
            // The object is not kept, since nothing here resets an item.
            drag_item(app, item, item.position(), options,
                      [this](const clip& dropped) { return place(dropped); });
        }
        clock_.startClock(self, [this] { startCount(); });
        // The handler takes the success clip itself and not `board`, which is a temporary that
        // ends with the set-up.
        wire_button(self.child("submitBtn"),
                    [this, success = self.child(board.success_clip)] { submitNow(success); });
    }

    /// The next free slot of the first area that the item touches and that has one.
    std::optional<acceptance> place(const clip& item) {
        for (int area = 0; int& count : myNum) {
            // A full area is passed over, so an item that touches both can still go to the second.
            if (count < slots_in_area && item.overlaps(self.child(numbered("drop_", area + 1)))) {
                ++count;
                // The slot markers run on from one area to the next: the fourth item in the second
                // area has `area` 1 and `count` 4, and so gets marker 14.
                const clip slot = self.child(numbered("hit", area * slots_in_area + count));
                return acceptance{read_marker(slot), count};
            }
            ++area;
        }
        return std::nullopt;
    }

    verdict judged() const {
        // Both totals must be exact: with {4, 5} wanted, {5, 4} and {4, 6} are ordinary. Which
        // items make up a total does not matter.
        return myNum == member_.target_counts ? verdict::full_marks : verdict::ordinary;
    }

    void startCount() const {
        panel_.prepare(judged());
        // Sixty ticks from 1:00 bring this about at the last one. Running out shows the verdict
        // but leaves the success clip alone, which only the submit button plays.
        if (clock_.has_run_out()) {
            panel_.showResult(judged());
        }
    }

    void submitNow(const clip& success) const {
        panel_.showResult(judged());
        if (judged() == verdict::full_marks) {
            success.go_and_play(feedback_clip::shown);
        }
    }

    // A board's items and its panel end with its frames, so no restart has to clear them away.

    void play_again_click() const {
        reloadBtn_click();
        // The second board keeps an empty clip at this depth.
        self.child_at(1).remove();
    }

    void reloadBtn_click() const {
        // Otherwise the ticks would go on judging after the jump, until the next set-up starts the
        // clock anew.
        clock_.stop();
        self.go_and_play("p1");
    }

    /// The second board's reload, and also its play again.
    void mclick2() const {
        clock_.stop();
        self.go_and_play(1);
    }

    const counting_game_member& member_;
    countdown_clock clock_{{.start = 1min, .myCount = 60}};
    // Built from `clock_`, so it must stay declared after it.
    result_panel panel_{clock_};
    /// How many items lie in each area.
    std::array<int, 2> myNum{};
};

}  // namespace

void bind_counting_games(behaviour_registry& registry) {
    for (const counting_game_member& member : members) {
        registry.bind<counting_game>(member.unit, "all2_1", member);
    }
}

}  // namespace tamsel
