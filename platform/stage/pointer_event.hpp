// The events that fingers and the mouse raise on clips.
#pragma once

#include <functional>

namespace tamsel {

/// An event arises on the innermost clip under the pointer and passes up through its parents.
/// Roll over and roll out do not: each clip gets its own, when the pointer enters or leaves it as
/// a whole. Every finger begins and ends touches; the rest come from the pointer alone.
enum class event {
    touch_begin,
    touch_end,
    move,
    over,
    out,
    roll_over,
    roll_out,
    press,
    release,
    click
};

using handler = std::function<void()>;

}  // namespace tamsel
