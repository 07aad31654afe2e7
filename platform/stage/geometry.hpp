// Points, rectangles and transforms, in stage units unless their user says otherwise. y grows
// downward.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace tamsel {

// A linear blend such as `lerp` treats this as a position, while `operator-` also yields offsets,
// as in a grab offset.
struct point {
    double x = 0;
    double y = 0;

    friend constexpr point operator+(point a, point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr point operator-(point a, point b) { return {a.x - b.x, a.y - b.y}; }
    bool operator==(const point&) const = default;
};

struct extent {
    double width = 0;
    double height = 0;

    bool operator==(const extent&) const = default;
};

// std::lerp gives exactly `from` at share 0 and `to` at share 1; a share outside that range
// carries the point beyond its ends.
inline point lerp(point from, point to, double share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

constexpr double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

struct rect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    // A rectangle without area, the seed from which `joined` grows bounds point by point.
    static constexpr rect around(point p) { return {p.x, p.y, p.x, p.y}; }

    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    // Negated so that an inverted or NaN side counts as empty too.
    constexpr bool empty() const { return !(right > left && bottom > top); }
    constexpr point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    // `mapped_bounds` needs all four, since after a turn any of them can be the outermost.
    constexpr std::array<point, 4> corners() const {
        return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
    }

    // The left and top edges belong to the rectangle, the right and bottom ones do not, so
    // neighbours that share an edge never both claim a point: {0, 0, 10, 10} holds (0, 0) but not
    // (10, 5).
    constexpr bool contains(point p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    // Edges may coincide here, so a rectangle contains itself.
    constexpr bool contains(const rect& r) const {
        return r.left >= left && r.right <= right && r.top >= top && r.bottom <= bottom;
    }
    constexpr bool overlaps(const rect& r) const { return !intersection(r).empty(); }

    // Rectangles that lie apart give an inverted result, so test `empty` before using it: spans 0
    // to 10 and 20 to 30 give left 20 and right 10.
    constexpr rect intersection(const rect& r) const {
        return {std::max(left, r.left), std::max(top, r.top), std::min(right, r.right),
                std::min(bottom, r.bottom)};
    }
    // An empty operand is not ignored: its coordinates still stretch the result.
    constexpr rect joined(const rect& r) const {
        return {std::min(left, r.left), std::min(top, r.top), std::max(right, r.right),
                std::max(bottom, r.bottom)};
    }
    constexpr rect grown(double margin) const {
        return {left - margin, top - margin, right + margin, bottom + margin};
    }

    bool operator==(const rect&) const = default;
};

inline constexpr rect stage_area{0, 0, 1130, 636};

/// The smallest rectangle that holds the corners of `area` after `map` has moved them.
template <typename Map>
rect mapped_bounds(const rect& area, const Map& map) {
    const auto corners = area.corners();
    rect result = rect::around(map(corners[0]));
    for (std::size_t i = 1; i < corners.size(); ++i) {
        result = result.joined(rect::around(map(corners[i])));
    }
    return result;
}

/// Takes (x, y) to (a·x + c·y + tx, b·x + d·y + ty).
struct transform {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static constexpr transform shift(point by) { return {1, 0, 0, 1, by.x, by.y}; }

    /// Scales, then turns clockwise, then moves.
    static transform placing(point position, point scale, double degrees) {
        // With y downward a positive angle turns clockwise: at 90 degrees and scale 1, (1, 0) goes
        // to (0, 1), one unit below.
        const double cos = degrees == 0 ? 1 : std::cos(radians(degrees));
        const double sin = degrees == 0 ? 0 : std::sin(radians(degrees));
        return {scale.x * cos, scale.x * sin, -scale.y * sin,
                scale.y * cos, position.x,    position.y};
    }

    constexpr point operator()(point p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    rect operator()(const rect& area) const { return mapped_bounds(area, *this); }

    /// `outer * inner` applies `inner` first.
    friend constexpr transform operator*(const transform& outer, const transform& inner) {
        // The inner move is a point to the outer transform, so it gets scaled, turned and moved;
        // the four products below combine the linear parts alone.
        const point origin = outer(point{inner.tx, inner.ty});
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                origin.x,
                origin.y};
    }

    /// Nothing if the transform flattens the plane.
    std::optional<transform> inverse() const {
        const double det = a * d - b * c;
        // Negated so that a NaN determinant also yields nothing.
        if (!(std::abs(det) > 1e-12)) {
            return std::nullopt;
        }
        // A plain scale of 2 with tx 10 has det 4, which gives a = 0.5 and tx = (0 - 2·10) / 4 =
        // -5, and so takes 10 back to 0.
        return transform{
            d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }

    bool operator==(const transform&) const = default;
};

}  // namespace tamsel
