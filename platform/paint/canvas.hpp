// Cairo's surfaces and contexts, and the few steps on them that every part of the painter takes.
#pragma once

#include <cairo.h>

#include "platform/format/handle.hpp"
#include "platform/stage/effects.hpp"

namespace tamsel::paint {

using bitmap = handle<cairo_surface_t, cairo_surface_destroy>;
using canvas = handle<cairo_t, cairo_destroy>;

inline bitmap make_bitmap(const rect& area) {
    return bitmap(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(area.width()),
                                             static_cast<int>(area.height())));
}

/// A canvas on a bitmap that stands for `area` of the screen.
inline canvas make_canvas(const bitmap& target, const rect& area) {
    canvas result(cairo_create(target.get()));
    cairo_translate(result.get(), -area.left, -area.top);
    return result;
}

inline void set_colour(cairo_t* cr, colour rgb, double opacity = 1) {
    const auto channel = [rgb](unsigned shift) { return ((rgb >> shift) & 0xFFU) / 255.0; };
    cairo_set_source_rgba(cr, channel(16), channel(8), channel(0), opacity);
}

inline void add_rectangle(cairo_t* cr, const rect& area) {
    cairo_rectangle(cr, area.left, area.top, area.width(), area.height());
}

}  // namespace tamsel::paint
