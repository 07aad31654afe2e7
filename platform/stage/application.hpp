// The facilities that all units share. Besides loading, they are the only link between units.
#pragma once

#include <span>
#include <string_view>

#include "platform/stage/tween_goal.hpp"

namespace tamsel {

struct sound_transform {
    double volume = 1;
    /// From -1, left, to 1, right.
    double pan = 0;
};

enum class input_mode { pointer_only, touch_points };

class application {
public:
    virtual ~application() = default;

    /// Silences what plays now. Sounds of frames entered in this turn are still heard.
    virtual void stop_all_sound() = 0;
    virtual void set_sound_transform(sound_transform setting) = 0;
    virtual void activate(std::span<const tween_plugin> plugins) = 0;
    virtual void request_full_screen() = 0;
    virtual void set_input_mode(input_mode mode) = 0;
    virtual void trace(std::string_view line) = 0;
    virtual void quit() = 0;
};

}  // namespace tamsel
