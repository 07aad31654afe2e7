// What a tween can change, and the plug-ins that some of it depends on.
#pragma once

#include <array>
#include <optional>

#include "platform/stage/effects.hpp"
#include "platform/stage/geometry.hpp"

namespace tamsel {

/// The values at which a tween ends; it leaves the rest alone.
struct tween_goal {
    std::optional<point> position{};
    std::optional<extent> size{};
    /// The clip stays visible, and can be touched, at 0.
    std::optional<double> opacity{};
    /// Opacity that also shows the clip as it sets out from 0, and hides it on reaching 0.
    std::optional<double> fade{};
    std::optional<tint> tinted{};
    std::optional<drop_shadow> shadow{};
};

/// `tinted` needs `colour_transform`, `fade` needs `hiding_opacity` and `shadow` needs
/// `drop_shadow`. The others can be activated and have no effect.
enum class tween_plugin {
    colour_transform,
    hiding_opacity,
    bezier,
    glow,
    frame_number,
    bezier_through,
    tint,
    frame_label,
    colour_number,
    bevel,
    drop_shadow,
    colour_matrix,
    blur,
    number_array,
};

/// What every unit that tweens activates, in this order.
inline constexpr std::array tween_plugin_set{
    tween_plugin::colour_transform,
    tween_plugin::hiding_opacity,
    tween_plugin::bezier,
    tween_plugin::glow,
    tween_plugin::frame_number,
    tween_plugin::bezier_through,
    tween_plugin::tint,
    tween_plugin::frame_label,
    tween_plugin::colour_number,
    tween_plugin::bevel,
    tween_plugin::drop_shadow,
    tween_plugin::colour_matrix,
    tween_plugin::blur,
    tween_plugin::number_array,
};

}  // namespace tamsel
