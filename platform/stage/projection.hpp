// Perspective: how a clip that is turned out of the plane of the screen is seen.
#pragma once

#include <array>

#include "platform/stage/geometry.hpp"
#include "platform/stage/motion_track.hpp"

namespace tamsel {

struct perspective_projection {
    /// The angle, in degrees, under which the viewer sees the width of the stage.
    double field_of_view = 60;
    /// The point in front of which the viewer stands.
    point centre = stage_area.centre();
};

/// A map between planes that keeps lines straight: (x, y, 1) times a 3×3 matrix, divided by the
/// third number of the result.
class homography {
public:
    explicit homography(const transform& flat);
    homography(const spatial_transform& placed, const perspective_projection& view);

    point operator()(point p) const;
    homography inverse() const;
    friend homography operator*(const homography& outer, const homography& inner);

private:
    using row = std::array<double, 3>;

    homography() = default;

    std::array<row, 3> rows_{};
};

}  // namespace tamsel
