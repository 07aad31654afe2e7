// The stage flattened for one picture: a list of bitmaps to lay on the screen, each with the
// recipe for making it. All rectangles here are in whole pixels of the display.
#pragma once

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "platform/paint/viewport.hpp"
#include "platform/stage/node.hpp"
#include "platform/stage/projection.hpp"

namespace tamsel::paint {

struct sprite;

/// A drawing, text, text field or shape. Valid only until the stage's next turn.
struct single_art {
    const node* source;
    transform to_display;
};

/// One colour all over. It has no bitmap.
struct plain_fill {
    colour paint;
};

/// Several sprites that fade as one. They have no bitmap in common.
struct fading_parts {
    std::vector<sprite> parts;
};

/// Several sprites that an effect has to take as one.
struct composite {
    std::vector<sprite> parts;
    /// Empty for none.
    std::vector<sprite> mask;
    tint tinted;
    /// Its blur is in pixels.
    drop_shadow shadow;
    /// From where the parts lie to where they are seen.
    std::optional<homography> warp;
};

struct sprite {
    /// The same from picture to picture for one node.
    std::uint64_t serial;
    /// Equal for sprites with equal bitmaps, wherever they lie.
    std::uint64_t look;
    rect area;
    /// The part of `area` that shows.
    rect shown;
    double opacity;
    std::variant<single_art, plain_fill, fading_parts, composite> recipe;

    bool opaque() const { return std::holds_alternative<plain_fill>(recipe) && opacity == 1; }
};

/// From the bottom up, without what is hidden, off the stage or covered by an opaque fill. What
/// is at opacity 0 is listed, since it is usually about to fade in.
std::vector<sprite> flatten(const node& root, const viewport& view);

/// The smallest rectangle that holds what shows of some sprites, of which there is at least one.
rect area_of(const std::vector<sprite>& parts);

}  // namespace tamsel::paint
