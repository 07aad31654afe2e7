/*
 * Maps points between planes with 3×3 matrices. A flat transform fills the first two rows, and
 * perspective adds to all three. The division by the third number waits until a point is mapped,
 * so maps can be multiplied and inverted before that.
 */
#include "platform/stage/projection.hpp"

namespace tamsel {

homography::homography(const transform& flat)
    : rows_{{{flat.a, flat.c, flat.tx}, {flat.b, flat.d, flat.ty}, {0, 0, 1}}} {}

// A point P at depth z is seen at centre + (P - centre) / (1 + z / distance).
homography::homography(const spatial_transform& placed, const perspective_projection& view)
    : homography(placed.flat) {
    const double distance = stage_area.width() / 2 / std::tan(radians(view.field_of_view) / 2);
    for (std::size_t column = 0; column < 3; ++column) {
        // Depth is a sum over x, y and 1, just as the rows are, so each column adds its own share.
        // With z / distance = 0.5 and centre x = 100, P.x = 160 gives (160 + 50) / 1.5 = 140, the
        // same as 100 + 60 / 1.5.
        const double recession = placed.depth[column] / distance;
        rows_[0][column] += view.centre.x * recession;
        rows_[1][column] += view.centre.y * recession;
        rows_[2][column] += recession;
    }
}

point homography::operator()(point p) const {
    const auto apply = [p](const row& r) { return r[0] * p.x + r[1] * p.y + r[2]; };
    // For a flat map this is 1, as its third row is 0, 0, 1.
    const double divisor = apply(rows_[2]);
    return {apply(rows_[0]) / divisor, apply(rows_[1]) / divisor};
}

// The adjugate serves, since a common factor cancels in the division.
homography homography::inverse() const {
    homography result;
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j) {
            const row& r = rows_[(j + 1) % 3];
            const row& s = rows_[(j + 2) % 3];
            // Cyclic indices give each cofactor its sign, so no alternating factor is needed.
            result.rows_[i][j] = r[(i + 1) % 3] * s[(i + 2) % 3] - r[(i + 2) % 3] * s[(i + 1) % 3];
        }
    }
    return result;
}

// The product applies `inner` first, then `outer`.
homography operator*(const homography& outer, const homography& inner) {
    homography result;
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j) {
            for (std::size_t k = 0; k < 3; ++k) {
                result.rows_[i][j] += outer.rows_[i][k] * inner.rows_[k][j];
            }
        }
    }
    return result;
}

}  // namespace tamsel
