#include "games/gold_fish.hpp"

#include <array>

namespace tamsel {
namespace {

/// The entries of the plane track that are given; those between follow by even steps.
constexpr std::array key_entries{0, 13, 38, 97, 137};

/// Size and angle at each key entry, for a fish that is not mirrored.
constexpr std::array<transform, key_entries.size()> key_shapes{{
    {0.500656, -0.721191, 0.632446, 0.439026},
    {0.455261, -0.620865, 0.620865, 0.455261},
    {0.455261, -0.620865, 0.620865, 0.455261},
    {0.670425, -0.37851, 0.37851, 0.670425},
    {0.670425, -0.37851, 0.37851, 0.670425},
}};

/// The point of the fish that travels in a straight line while it turns.
constexpr point pivot{87, 0};

struct fish {
    std::string_view name;
    int start_index;
    /// -1 for the fish that is the mirror image of the other.
    double facing;
    std::array<point, key_entries.size()> key_places;
    /// Three poses that lean into depth, and one that faces the other way.
    std::array<spatial_transform, 4> turn;
};

// clang-format off
constexpr std::array both_fish{
    fish{.name = "first_fish", .start_index = 182, .facing = -1,
         .key_places = {{{376.55, -30.8}, {392.4, -19.65}, {395.3, -16.7}, {389, -9.3}, {398.05, -9.3}}},
         .turn = {{
             {{-0.667874, -0.37851, -0.377069, 0.670425, 398.72467, -9.3}, {-0.058431, -0.032989, -15.452713}},
             {{-0.663901, -0.37851, -0.374826, 0.670425, 399.775452, -9.3}, {-0.093305, -0.052678, -24.675392}},
             {{-0.6339, -0.37851, -0.357888, 0.670425, 407.709534, -9.3}, {-0.218269, -0.123231, -57.723236}},
             {{0.667874, -0.584869, 0.377069, 0.553925, 218.706955, 4}, {0.058431, 0.032989, -25.353605}},
         }}},
    fish{.name = "second_fish", .start_index = 266, .facing = 1,
         .key_places = {{{79.7, -13.25}, {83.5, -21.75}, {80.6, -18.8}, {86.9, -37.6}, {110.6, -44.15}}},
         .turn = {{
             {{0.667874, -0.37851, 0.377069, 0.670425, 110.60228, -44.150002}, {0.058431, 0.032989, -0.052294}},
             {{0.663901, -0.37851, 0.374826, 0.670425, 110.605835, -44.150002}, {0.093305, 0.052678, -0.083504}},
             {{0.6339, -0.37851, 0.357888, 0.670425, 110.632675, -44.150002}, {0.218269, 0.123231, -0.195347}},
             {{-0.667874, -0.584869, -0.377069, 0.553925, 156.919998, -30.85}, {-0.058431, -0.032989, 9.848598}},
         }}},
};
// clang-format on

/// A transform taken apart into the values that change by even steps.
struct swimming_pose {
    point scale;
    double degrees;
    point pivot_place;
};

transform mirrored(const fish& swimmer, const transform& shape) {
    return transform{.a = swimmer.facing} * shape;
}

swimming_pose key_pose(const fish& swimmer, std::size_t key) {
    const transform& shape = key_shapes[key];
    return {{std::hypot(shape.a, shape.b), std::hypot(shape.c, shape.d)},
            std::atan2(shape.b, shape.a) / radians(1),
            swimmer.key_places[key] + mirrored(swimmer, shape)(pivot)};
}

spatial_transform between(const fish& swimmer, std::size_t key, double share) {
    const swimming_pose from = key_pose(swimmer, key);
    const swimming_pose to = key_pose(swimmer, key + 1);
    const transform shape =
        mirrored(swimmer, transform::placing({}, lerp(from.scale, to.scale, share),
                                             std::lerp(from.degrees, to.degrees, share)));
    return {transform::shift(lerp(from.pivot_place, to.pivot_place, share) - shape(pivot)) * shape};
}

std::vector<motion_track> tracks_of(const fish& swimmer) {
    motion_track plane{swimmer.start_index, {between(swimmer, 0, 0)}};
    for (std::size_t key = 0; key + 1 < key_entries.size(); ++key) {
        const int steps = key_entries[key + 1] - key_entries[key];
        for (int step = 1; step <= steps; ++step) {
            plane.entries.emplace_back(between(swimmer, key, static_cast<double>(step) / steps));
        }
    }
    plane.entries.emplace_back();

    motion_track depth{plane.start_index + static_cast<int>(plane.entries.size()), {}};
    for (const spatial_transform& pose : swimmer.turn) {
        depth.entries.insert(depth.entries.end(), {pose, std::nullopt});
    }
    return {plane, depth};
}

class Gold_fish final : public behaviour {
public:
    explicit Gold_fish(const binding& bound) : behaviour(bound) {
        for (const fish& swimmer : both_fish) {
            self.attach_tracks(swimmer.name, tracks_of(swimmer));
        }
    }
};

}  // namespace

void bind_gold_fish(behaviour_registry& registry) {
    registry.bind<Gold_fish>("Pat4_S8", "Gold_fish");
}

}  // namespace tamsel
