/*
 * Sorts thirty numbered tiles into an area for even and an area for odd numbers against a clock.
 * The timeline has a start screen on frame 1 and the game on frame 5, where tiles, panel, clock
 * and submit button are set up together. Each drop is judged by dropMe, which changes the score
 * and tells the drag item whether and where the tile is accepted. Time running out or the submit
 * button opens the panel, and playing again leads back through the start screen.
 */
#include "games/parity_sort_game.hpp"

#include "drag/drag_item.hpp"
#include "games/gold_fish.hpp"
#include "games/result_panel.hpp"
#include "games/start_screen.hpp"
#include "shell/hover_button.hpp"

namespace tamsel {
namespace {

constexpr int start_frame = 1;
constexpr int game_frame = 5;

constexpr int item_count = 30;

/// Items 1 to 15 are 50 and then 22 to 48; items 16 to 30 are 21 to 49.
constexpr int number_of(int item) {
    if (item == 1) {
        return 50;
    }
    // Item 2 gives 22 and item 15 gives 48; item 16 gives 21 and item 30 gives 49. Item 1 would
    // come out as 20, hence its own case.
    return item <= 15 ? 2 * item + 18 : 2 * item - 11;
}

constexpr drag_options tile_options{.snap = snap_to::position_and_size,
                                    .lock = lock_by::removing_handlers};

class parity_sort_game final : public behaviour {
public:
    using behaviour::behaviour;

    void added_to_stage() override { self.set_projection(goldfish_projection); }

    void enter_frame(int frame) override {
        if (frame == start_frame) {
            set_up_start();
        } else if (frame == game_frame) {
            set_up_game();
        }
    }

private:
    void set_up_start() const {
        const clip Main_mov = self.child("Main_mov");
        const clip Start_btn = Main_mov.child("heading_mov").child("Start_btn");
        Main_mov.raise();
        set_up_start_screen(self, Start_btn, app);
        // This button has no leave segment.
        Start_btn.on(event::roll_out, [Start_btn] { Start_btn.go_and_stop(1); });
    }

    void set_up_game() {
        self.stop();
        score_.start(self);
        for (int item = 1; item <= item_count; ++item) {
            const int number = number_of(item);
            drag_item(app, self.child(numbered("num_", number)),
                      self.child(numbered("back_", number)).position(), tile_options,
                      [this, item](const clip& tile) { return dropMe(item, tile); });
        }
        panel_.set_up(self, [this] { play_again_click(); });
        clock_.startClock(self, [this] { startCount(); });
        wire_button(self.child("submitBtn"), [this] { submitNow(); });
    }

    std::optional<acceptance> dropMe(int item, const clip& tile) {
        const bool even = number_of(item) % 2 == 0;
        const bool on_right_area = tile.overlaps(self.child(even ? "drop_1" : "drop_2"));
        const bool on_other_area = tile.overlaps(self.child(even ? "drop_2" : "drop_1"));
        // On both areas at once a tile gains nothing, except the first.
        const bool excused = on_right_area && item == 1;

        std::optional<acceptance> accepted;
        if (on_right_area) {
            // The gain must come before the loss, because the score stops at 0: from 0, both areas
            // give 10 and then 0, while the other order would leave 10.
            score_.count_right();
            // Markers are named by item, whereas tiles and their back_ clips are named by number.
            accepted = acceptance{read_marker(self.child(numbered("hit_", item)))};
        }
        if (on_other_area && !excused) {
            score_.count_wrong();
        }
        return accepted;
    }

    void startCount() const {
        if (clock_.has_run_out()) {
            panel_.showResult(score_);
        }
    }

    void submitNow() const { panel_.showResult(score_); }

    /// Tiles, score and panel end with the game's frame, so the next game starts with fresh ones.
    void play_again_click() const { self.go_and_play(start_frame); }

    countdown_clock clock_{{.start = 2min, .myCount = 2000}};
    result_panel panel_{clock_};
    // Thirty tiles at ten points each.
    score score_{{.step = 10, .full_marks = 300}};
};

}  // namespace

void bind_parity_sort_game(behaviour_registry& registry) {
    registry.bind<parity_sort_game>("Pat4_S8", root_symbol);
}

}  // namespace tamsel
