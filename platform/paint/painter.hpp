// Keeps a screen's pixels up to date with the stage, repainting only what has changed since the
// picture before and is not covered.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/paint/bitmap_store.hpp"

namespace tamsel::paint {

class painter {
public:
    /// `screen` is an image surface that still holds the last picture, unless `forget_screen` was
    /// called or its size has changed. Returns the rectangles that were repainted.
    std::vector<rect> paint(const node& root, cairo_surface_t* screen);
    /// Makes the next picture a whole one.
    void forget_screen() { view_.reset(); }
    std::size_t bytes_kept() const { return store_.bytes_kept(); }

private:
    /// What of a sprite decides its pixels on the screen.
    struct footprint {
        std::uint64_t look;
        rect area;
        rect shown;
        double opacity;

        bool operator==(const footprint&) const = default;
    };

    struct painted_sprite {
        footprint mark;
        std::size_t depth;
    };

    /// Also takes `sprites` as the picture to compare the next one with.
    std::vector<rect> changes_to(const std::vector<sprite>& sprites);

    bitmap_store store_;
    std::optional<viewport> view_;
    std::uint64_t revision_ = 0;
    std::unordered_map<std::uint64_t, painted_sprite> painted_;
};

}  // namespace tamsel::paint
