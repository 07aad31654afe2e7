/*
 * Solves the drag exercises by reading numbers off the stage and dragging each piece to where its
 * number belongs. Numbered clips are collected by family(), and what they show is read by
 * number_shown().
 */
#include "tests/support/solutions_drag.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "tests/support/reading.hpp"

namespace tamsel {
namespace {

constexpr duration glide = 500ms;

/// The clips stem1, stem2 and on, as far as they go.
std::vector<const node*> family(const learner& child, std::string_view stem) {
    std::vector<const node*> members;
    // The next number is one more than the clips found so far, so the first gap ends the family.
    while (const node* next =
               child.run.find(numbered(stem, static_cast<int>(members.size()) + 1))) {
        members.push_back(next);
    }
    return members;
}

/// The tiles that lie level with a row's first slot, one for each number, from the smallest.
std::vector<const node*> tiles_beside(const learner& child, const node& slot) {
    std::map<int, const node*> by_number;
    for (const auto& each : slot.parent()->children()) {
        // The hand cursor tells tiles from slots, and a height within 20 of the slot's tells one
        // row from the next.
        if (each->hand_cursor() && std::abs(child.centre(*each).y - child.centre(slot).y) < 20) {
            by_number.emplace(number_shown(child, *each), each.get());
        }
    }
    std::vector<const node*> tiles;
    for (const auto& [number, tile] : by_number) {
        tiles.push_back(tile);
    }
    return tiles;
}

}  // namespace

void solve_drag_board(learner& child) {
    const int number = number_shown(child, "all/blocks");
    // For 47 blocks, the tile 4 goes to drop1 and the tile 7 to drop2.
    child.drag(child.showing(std::to_string(number / 10), "all"), "drop1");
    child.drag(child.showing(std::to_string(number % 10), "all"), "drop2");
    child.wait(glide);
}

void solve_number_rows(learner& child) {
    const bool greatest_first =
        child.words("bg").find("Start with the greatest") != std::string::npos;
    for (const std::string_view stem : {"b2hit", "b3hit", "b4hit"}) {
        const auto slots = family(child, stem);
        // Collected before the first drag, while all tiles still lie in their starting places.
        auto tiles = tiles_beside(child, *slots.at(0));
        if (greatest_first) {
            std::ranges::reverse(tiles);
        }
        for (std::size_t index = 0; index < slots.size(); ++index) {
            // Throws if the row has fewer different tiles than slots.
            child.drag(tiles.at(index), slots[index]);
        }
    }
    child.wait(glide);
}

std::vector<std::pair<const node*, const node*>> pairs_to_join(const learner& child) {
    // Slides name their clips in one of two ways, box_1 with hit_1 or box1 with hit_box1.
    const bool underscored = child.has("box_1");
    std::map<int, const node*> targets;
    for (const node* each : family(child, underscored ? "hit_" : "hit_box")) {
        targets.emplace(number_shown(child, each), each);
    }
    std::vector<std::pair<const node*, const node*>> pairs;
    for (const node* start : family(child, underscored ? "box_" : "box")) {
        // Throws if no target shows the start's number.
        pairs.emplace_back(start, targets.at(number_shown(child, start)));
    }
    return pairs;
}

void solve_line_join(learner& child) {
    for (const auto& [start, partner] : pairs_to_join(child)) {
        child.drag(start, partner);
        child.wait(glide);
    }
}

// The chart runs from 51 in its top left corner to 100 in the opposite one.
void solve_match_board(learner& child) {
    child.wait_frames(122);
    const rect chart = child.at("chart").bounds_on_stage();
    for (const node* tile : family(child, "drag_")) {
        // For 78, 27 places after 51, this gives row 2 and column 7, both from 0. Adding a half
        // aims at the middle of the cell.
        const auto [row, column] = std::div(number_shown(child, tile) - 51, 10);
        child.drag(tile, point{chart.left + (column + 0.5) * chart.width() / 10,
                               chart.top + (row + 0.5) * chart.height() / 5});
    }
    child.wait(glide);
}

}  // namespace tamsel
