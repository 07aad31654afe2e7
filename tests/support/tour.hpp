// A learner's way through a whole lesson: every unit, step, hotspot, panel and page is looked at
// until it rests, every exercise solved and every game won.
#pragma once

#include <functional>
#include <string>

#include "tests/support/learner.hpp"

namespace tamsel {

enum class tour_stop {
    /// A unit or a step has just come into view.
    arrived,
    /// It has been watched to its end, or something on it has been opened.
    looked,
    solved,
};

/// Hears of each stop, and of the unit in view there.
using tour_guide = std::function<void(tour_stop, const std::string& unit)>;

/// Starts and ends on the launcher. Throws where the learner gets stuck.
void tour_lesson(
    learner& child, int lesson, const tour_guide& guide = [](auto, const auto&) {});

}  // namespace tamsel
