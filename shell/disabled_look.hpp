// How a next or previous button looks on a step. Whatever its opacity, a visible button still
// hovers and takes taps.
#pragma once

#include "platform/stage/clip.hpp"

namespace tamsel {

struct button_look {
    bool visible = true;
    double opacity = 1;
    /// Whether a tap on it moves to another step.
    bool leads_on = false;

    void put_on(const clip& button) const {
        button.set_visible(visible);
        button.set_opacity(opacity);
    }
};

inline constexpr button_look enabled_look{.leads_on = true};

/// The looks of a button with nowhere to go.
namespace disabled_look {

inline constexpr button_look hidden{.visible = false};
inline constexpr button_look dimmed{.opacity = 0.3};
inline constexpr button_look faint{.opacity = 0.2};
inline constexpr button_look transparent{.opacity = 0};
inline constexpr button_look unchanged{};

}  // namespace disabled_look
}  // namespace tamsel
