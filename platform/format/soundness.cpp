/*
 * Decides whether a decoded unit keeps to the limits and cross-references that later code relies
 * on. The check starts at the whole unit and goes down to its symbols, drawings, glyphs, texts and
 * fields, and the first failure refuses the unit. Symbols come first, because the count of nested
 * instances uses placement indices as they stand and needs them already checked. Nothing is
 * changed or repaired.
 */
#include "platform/format/soundness.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tamsel::content {
namespace {

// Serves for positions, letter sizes and rotation alike, in either direction.
constexpr float farthest = 20'000;
constexpr float largest_scale = 50;
constexpr int most_frames = 20'000;
constexpr int fastest_frame_rate = 120;
constexpr std::size_t most_instances = 20'000;
constexpr std::size_t deepest_nesting = 32;

// False for NaN as well.
bool within(float value, float limit) {
    return std::abs(value) <= limit;
}

bool is_sound(const box& area) {
    return within(area.left(), farthest) && within(area.top(), farthest) &&
           within(area.right(), farthest) && within(area.bottom(), farthest) &&
           area.left() <= area.right() && area.top() <= area.bottom();
}

// NaN fails both comparisons, so it is refused too.
bool is_share(float value) {
    return value >= 0 && value <= 1;
}

bool is_sound(const drawing& picture) {
    return is_sound(picture.bounds) && is_share(picture.opacity);
}

bool is_sound(const key& pose) {
    return within(pose.x(), farthest) && within(pose.y(), farthest) &&
           within(pose.scale_x(), largest_scale) && within(pose.scale_y(), largest_scale) &&
           within(pose.rotation(), farthest) && is_share(pose.opacity()) &&
           pose.ease() <= ease::MAX && pose.frame() >= 1 && pose.frame() <= most_frames;
}

bool is_sound(const glyph& outline) {
    std::size_t coordinates = 0;
    for (const verb action : outline.verbs) {
        // Needed because coordinates_of gives 0 for an unknown verb, which would otherwise slip
        // through the count.
        if (action > verb::MAX) {
            return false;
        }
        coordinates += coordinates_of(action);
    }
    // A Move, a Line and a Curve take 2 + 2 + 6 = 10 numbers, so points must then hold exactly 10;
    // neither spare nor missing ones pass.
    return coordinates == outline.points.size() && within(outline.advance, largest_scale);
}

bool is_sound(const text& lettering, const unit& owner) {
    return is_sound(lettering.bounds) &&
           std::ranges::all_of(lettering.letters, [&](const letter& each) {
               return each.glyph() < owner.glyphs.size() && within(each.x(), farthest) &&
                      within(each.y(), farthest) && within(each.size(), farthest);
           });
}

/// How many things of its kind a placement in symbol number `parent` can choose from.
std::size_t choices(kind shown, const unit& owner, std::size_t parent) {
    switch (shown) {
        case kind::Clip:
        case kind::Group:
            // Only symbols before the parent can be placed, so symbol 0 can hold no other and no
            // symbol can contain itself, directly or through others.
            return parent;
        case kind::Drawing:
            return owner.drawings.size();
        case kind::Text:
            return owner.texts.size();
        case kind::Field:
            return owner.fields.size();
    }
    // A kind outside the enum has no choices, so no index is low enough and the placement fails.
    return 0;
}

bool is_sound(const symbol& timeline, const unit& owner, std::size_t index) {
    const auto on_timeline = [&](int frame) { return frame >= 1 && frame <= timeline.frame_count; };
    // Keys must be present and in order of frame, though two may share a frame. A key's frame is
    // held to the general limit, not to the placement's own first and last.
    const auto sound_placement = [&](const auto& placed) {
        return placed->index < choices(placed->kind, owner, index) && on_timeline(placed->first) &&
               on_timeline(placed->last) && placed->first <= placed->last &&
               (!placed->window || is_sound(*placed->window)) && !placed->keys.empty() &&
               std::ranges::all_of(placed->keys, [](const key& pose) { return is_sound(pose); }) &&
               std::ranges::is_sorted(placed->keys, {}, &key::frame);
    };
    const auto sound_cue = [&](const cue& each) {
        return on_timeline(each.frame()) && each.sound() < owner.sounds.size();
    };
    // Frame 1 must exist, which refuses a timeline of zero or fewer frames.
    return on_timeline(1) && timeline.frame_count <= most_frames &&
           std::ranges::all_of(timeline.labels, on_timeline, &label::frame) &&
           std::ranges::all_of(timeline.holds, on_timeline) &&
           std::ranges::all_of(timeline.cues, sound_cue) &&
           std::ranges::all_of(timeline.placements, sound_placement);
}

/// A few symbols that each place the one before many times would fill the memory, or the stack.
bool unfolds_modestly(const unit& owner) {
    struct extent {
        std::size_t instances = 1;
        std::size_t depth = 1;
    };
    std::vector<extent> extents;
    for (const auto& timeline : owner.symbols) {
        extent whole;
        for (const auto& placed : timeline->placements) {
            const bool nested = placed->kind == kind::Clip || placed->kind == kind::Group;
            // The index is below that of the present symbol, so its extent is already in the list.
            const extent part = nested ? extents[placed->index] : extent{};
            // With a symbol of two drawings (3 instances, depth 2) placed ten times, this comes to
            // 1 + 10 * 3 = 31 instances and a depth of 3.
            whole.instances += part.instances;
            whole.depth = std::max(whole.depth, part.depth + 1);
        }
        if (whole.instances > most_instances || whole.depth > deepest_nesting) {
            return false;
        }
        extents.push_back(whole);
    }
    return true;
}

}  // namespace

bool is_sound(const unit& candidate) {
    for (std::size_t index = 0; index < candidate.symbols.size(); ++index) {
        if (!is_sound(*candidate.symbols[index], candidate, index)) {
            return false;
        }
    }
    const auto sound_field = [&](const auto& each) {
        return is_sound(*each->lettering, candidate) &&
               each->lettering->letters.size() == each->alphabet.size();
    };
    using std::ranges::all_of;
    return !candidate.symbols.empty() && candidate.frame_rate >= 1 &&
           candidate.frame_rate <= fastest_frame_rate && unfolds_modestly(candidate) &&
           all_of(candidate.drawings, [](const auto& each) { return is_sound(*each); }) &&
           all_of(candidate.glyphs, [](const auto& each) { return is_sound(*each); }) &&
           all_of(candidate.texts, [&](const auto& each) { return is_sound(*each, candidate); }) &&
           all_of(candidate.fields, sound_field);
}

}  // namespace tamsel::content
