/*
 * Sets up three rows of five slots and gives each item a drop judge that knows its row and slot. A
 * judge accepts an item only when the slots before its own are filled, and then moves the row's
 * count on by one. The counts in `myNum` tie the items together: the judges read and raise them,
 * the last drop needed shows the `right` clip, and the reload clears them along with the items.
 */
#include "drag/number_row.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "drag/drag_item.hpp"
#include "shell/feedback_clip.hpp"
#include "shell/hover_button.hpp"

namespace tamsel {
namespace {

constexpr std::size_t row_count = 3;
constexpr int slot_count = 5;

/// The stem of each row's slot markers.
constexpr std::array<std::string_view, row_count> slot_stems{"b2hit", "b3hit", "b4hit"};

struct slot_items {
    std::string_view item;
    /// Another item that may fill the slot in its place.
    std::string_view twin{};
};

using row_items = std::array<slot_items, slot_count>;

struct number_row_member {
    std::string_view unit;
    std::array<row_items, row_count> rows;
    bool stops_sound = false;
};

// An item's place in its row is its slot number. In the first row "sixr2" stands third, so it goes
// to slot 3 of the stem "b2hit".
constexpr auto members = std::to_array<number_row_member>({
    {.unit = "Pat2_S5",
     .rows = {row_items{{{"zeror2_1"}, {"threer2_1"}, {"sixr2"}, {"sevenr2"}, {"tenr2"}}},
              row_items{{{"twor3"}, {"fiver3_1"}, {"twofiver1_1"}, {"eightr3"}, {"tenr3"}}},
              row_items{{{"twelver4_1"},
                         {"twentyr4"},
                         {"twenty8r4", "twenty8r4_1"},
                         {"thirty3r4"},
                         {"thirty6r4"}}}},
     .stops_sound = true},
    {.unit = "Pat2_S6",
     .rows = {row_items{{{"zeror2_1"}, {"threer2_1"}, {"sixr2"}, {"sevenr2"}, {"tenr2"}}},
              row_items{{{"eightr3"}, {"twor3"}, {"tenr3"}, {"twofiver1"}, {"fourteen"}}},
              row_items{{{"fifty"}, {"tirthty6"}, {"tirthty3"}, {"twenty8"}, {"twenty"}}}}},
});

constexpr drag_options row_options{
    .release = release_heard::on_stage,
    .returns_to = return_point::pick_up,
    .left_above = std::nullopt,
    .hit_trace = "hit",
};

class number_row final : public behaviour {
public:
    number_row(const binding& bound, const number_row_member& member)
        : behaviour(bound), member_(member) {}

    void enter_frame(int /*frame*/) override {
        app.activate(tween_plugin_set);
        self.stop();
        if (member_.stops_sound) {
            app.stop_all_sound();
        }
        right = self.child("right");
        for (std::size_t row = 0; row < row_count; ++row) {
            for (int slot = 1; const auto& [item, twin] : member_.rows[row]) {
                wire_item(item, row, slot);
                // The twin shares the slot number, so whichever of the two lands first raises the
                // count, and the other is refused from then on.
                if (!twin.empty()) {
                    wire_item(twin, row, slot);
                }
                ++slot;
            }
        }
        wire_button(self.child("reloadBtn"), [this] { mclick1(); });
    }

private:
    void wire_item(std::string_view name, std::size_t row, int slot) {
        const clip item = self.child(name);
        items_.emplace_back(app, item, item.position(), row_options, in_slot_order(row, slot));
    }

    drop_judge in_slot_order(std::size_t row, int slot) {
        const clip target = self.child(numbered(slot_stems[row], slot));
        // The marker is read once here for the place of an accepted item, while the clip itself is
        // kept for the overlap test at each drop.
        const acceptance accepted{.place = read_marker(target), .count = slot};
        return [this, row, slot, target, accepted](const clip& item) -> std::optional<acceptance> {
            // Slot 3 wants exactly 2 filled: with 1 the item is too early, and with 3 the slot is
            // taken.
            if (myNum[row] != slot - 1 || !item.overlaps(target)) {
                return std::nullopt;
            }
            fill_next_slot(row);
            return accepted;
        };
    }

    void fill_next_slot(std::size_t row) {
        ++myNum[row];
        // The smallest count is 5 only when every row is full, so counts of 5, 5 and 4 show
        // nothing yet. The judges let no count pass 5.
        if (std::ranges::min(myNum) == slot_count) {
            right.set_opacity(1);
            right.go_and_play(feedback_clip::shown);
        }
    }

    void mclick1() {
        // Without this, the first slot of a row already begun would refuse its item, as it wants a
        // count of 0.
        myNum = {};
        std::ranges::for_each(items_, &drag_item::reset);
        right.set_opacity(0);
    }

    const number_row_member& member_;
    clip right;
    std::vector<drag_item> items_;
    /// How many slots of each row are filled.
    std::array<int, row_count> myNum{};
};

}  // namespace

void bind_number_rows(behaviour_registry& registry) {
    for (const number_row_member& member : members) {
        registry.bind<number_row>(member.unit, root_symbol, member);
    }
}

}  // namespace tamsel
