// What code can add to a clip's drawn look.
#pragma once

#include <cstdint>

#include "platform/stage/geometry.hpp"

namespace tamsel {

/// 0xRRGGBB.
using colour = std::uint32_t;

struct tint {
    colour toward = 0;
    double amount = 0;

    bool operator==(const tint&) const = default;
};

struct drop_shadow {
    colour shade = 0;
    double opacity = 0;
    double blur = 0;

    bool operator==(const drop_shadow&) const = default;
};

struct line_style {
    double thickness = 1;
    colour ink = 0;
    double opacity = 1;
};

/// A straight line of a shape drawn at run time.
struct segment {
    point from;
    point to;
    line_style style;
};

}  // namespace tamsel
