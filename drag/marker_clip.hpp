// A clip that only marks a place for its sibling items. It is read once, when the exercise is set
// up, and never moved.
#pragma once

#include "platform/stage/clip.hpp"

namespace tamsel {

struct marker {
    point position;
    extent size;
};

inline marker read_marker(const clip& marker_clip) {
    return {marker_clip.position(), marker_clip.size()};
}

}  // namespace tamsel
