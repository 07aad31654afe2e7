// Reads what has been painted.
#pragma once

#include <span>

#include "tools/rehearse/rehearsal.hpp"

namespace tamsel {

/// Row by row, as 0x??RRGGBB.
inline std::span<const colour> pixels_of(cairo_surface_t* screen) {
    return {reinterpret_cast<const colour*>(cairo_image_surface_get_data(screen)),
            static_cast<std::size_t>(cairo_image_surface_get_width(screen)) *
                static_cast<std::size_t>(cairo_image_surface_get_height(screen))};
}

/// Whether the screen, patched picture after picture, is what a new painter makes of the stage.
inline bool matches_a_fresh_picture(rehearsal& run, int width, int height) {
    run.repaint(width, height);
    const paint::bitmap fresh(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    paint::painter().paint(*run.world().root(), fresh.get());
    return std::ranges::equal(pixels_of(run.screen()), pixels_of(fresh.get()),
                              [](colour a, colour b) { return ((a ^ b) & 0xFFFFFFU) == 0; });
}

}  // namespace tamsel
