// The stage's own time. It has no clock: time passes only when the stage is told so.
#pragma once

#include <chrono>
#include <optional>

namespace tamsel {

using namespace std::chrono_literals;

/// A length of time, or a moment counted from the start of the stage.
using duration = std::chrono::nanoseconds;

/// Either may be "never".
constexpr std::optional<duration> earlier(std::optional<duration> a, std::optional<duration> b) {
    return !b || (a && *a < *b) ? a : b;
}

}  // namespace tamsel
