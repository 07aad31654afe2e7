#include "drag/drag_match_board.hpp"

#include <algorithm>
#include <vector>

#include "drag/drag_item.hpp"
#include "shell/hover_button.hpp"

namespace tamsel {
namespace {

constexpr int board_frame = 123;
constexpr int item_count = 24;

/// The items are the board's topmost children, in bands of ten with the first band on top. One that
/// is picked up rises to the top of its own band.
constexpr int items_above_band_of(int number) {
    constexpr int band = 10;
    return (number - 1) / band * band;
}

class drag_match_board final : public behaviour {
public:
    using behaviour::behaviour;

    void enter_frame(int frame) override {
        if (frame != board_frame) {
            return;
        }
        self.stop();
        app.activate(tween_plugin_set);
        app.request_full_screen();
        for (int number = 1; number <= item_count; ++number) {
            wire_item(number);
        }
        wire_hover_button(self.child("reloadBtn"), reload_labels, [this] { reloadBtn_click(); });
    }

private:
    void wire_item(int number) {
        const auto own = [&](std::string_view stem) { return self.child(numbered(stem, number)); };
        const drag_options options{.left_above = items_above_band_of(number),
                                   .drop_stops_sound = true};
        items_.emplace_back(app, own("drag_"), own("back_").position(), options,
                            own_target(own("drop_"), own("hit_")));
    }

    void reloadBtn_click() const { std::ranges::for_each(items_, &drag_item::reset); }

    std::vector<drag_item> items_;
};

}  // namespace

void bind_drag_match_board(behaviour_registry& registry) {
    registry.bind<drag_match_board>("Pat3_S14", root_symbol);
}

}  // namespace tamsel
