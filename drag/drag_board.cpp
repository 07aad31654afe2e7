/*
 * Sets up one exercise board for each row of a table and shows a result clip once both right items
 * are placed. On entering, the board wires its nine items through drag_item: most get a judge that
 * accepts nothing, two a judge tied to their own target. An accepted drop calls back into count,
 * and the reload button undoes what count has gathered.
 */
#include "drag/drag_board.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "drag/drag_item.hpp"
#include "shell/feedback_clip.hpp"
#include "shell/hover_button.hpp"

namespace tamsel {
namespace {

// The order of right_items matters: for Pat1_S6E item 7 belongs to drop1 and item 2 to drop2.
struct drag_board_member {
    std::string_view unit;
    /// For drop1 and drop2.
    std::array<int, 2> right_items;
    bool has_reload = false;
};

constexpr auto members = std::to_array<drag_board_member>({
    {.unit = "Pat1_S6A", .right_items = {1, 5}, .has_reload = true},
    {.unit = "Pat1_S6B", .right_items = {2, 5}, .has_reload = true},
    {.unit = "Pat1_S6C", .right_items = {1, 2}},
    {.unit = "Pat1_S6D", .right_items = {5, 6}},
    {.unit = "Pat1_S6E", .right_items = {7, 2}},
});

constexpr int item_count = 9;

class drag_board final : public behaviour {
public:
    drag_board(const binding& bound, const drag_board_member& member)
        : behaviour(bound), member_(member) {}

    void enter_frame(int /*frame*/) override {
        app.activate(tween_plugin_set);
        self.stop();
        right = self.child("right");
        // These items still need wiring, since they can be dragged too. Their handles are dropped
        // at once, because the handlers on the clip keep the wiring alive.
        for (int number = 1; number <= item_count; ++number) {
            if (std::ranges::count(member_.right_items, number) == 0) {
                wire_item(number, no_target());
            }
        }
        for (int target = 1; const int number : member_.right_items) {
            const clip drop = self.child(numbered("drop", target));
            // The increment comes with the second name, so that drop and hit share one number.
            const clip hit = self.child(numbered("hit", target++));
            right_items_.push_back(wire_item(number, own_target(drop, hit, [this] { count(); })));
        }
        if (member_.has_reload) {
            wire_hover_button(self.child("reloadBtn"), reload_labels,
                              [this] { reloadBtn_CLICK(); });
        }
    }

private:
    drag_item wire_item(int number, drop_judge judge) const {
        // Home is where the matching back clip lies, not where the item itself happens to be.
        const point home = self.child(numbered("back", number)).position();
        return {app, self.child(numbered("drag", number)), home, drag_options{}, std::move(judge)};
    }

    void count() {
        // An accepted item no longer takes input, so it cannot be counted twice before a reload.
        if (++placed_ == right_items_.size()) {
            right.set_opacity(1);
            right.go_and_play(feedback_clip::shown);
        }
    }

    void reloadBtn_CLICK() {
        app.trace("hahaha");
        placed_ = 0;
        right.set_opacity(0);
        // Only the two right items can have been locked away from home, so only they are kept and
        // reset.
        std::ranges::for_each(right_items_, &drag_item::reset);
    }

    const drag_board_member& member_;
    clip right;
    std::vector<drag_item> right_items_;
    std::size_t placed_ = 0;
};

}  // namespace

void bind_drag_boards(behaviour_registry& registry) {
    for (const drag_board_member& member : members) {
        registry.bind<drag_board>(member.unit, "all", member);
    }
}

}  // namespace tamsel
