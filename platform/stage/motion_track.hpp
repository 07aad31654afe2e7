// Motion that code gives a clip as a table with one entry a frame, in the plane or in depth.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "platform/stage/geometry.hpp"

namespace tamsel {

/// A whole transform of a clip in its parent. The clip's point (x, y) goes to `flat(x, y)`, at the
/// depth `depth[0]·x + depth[1]·y + depth[2]`, which grows away from the viewer.
struct spatial_transform {
    transform flat;
    std::array<double, 3> depth{};

    bool in_plane() const { return depth == std::array<double, 3>{}; }
    bool operator==(const spatial_transform&) const = default;
};

struct motion_track {
    /// Entry k applies on the parent's frame `start_index + k + 1`.
    int start_index = 0;
    /// An empty entry keeps the transform of the frame before.
    std::vector<std::optional<spatial_transform>> entries;
};

/// What the tracks make of their clip on a frame; nothing outside their spans.
std::optional<spatial_transform> tracked_transform(std::span<const motion_track> tracks, int frame);

}  // namespace tamsel
