// A drawn clip that shows an outcome by its frame. It rests on its first frame by itself; code
// holds it on another, or plays it from the second.
#pragma once

namespace tamsel::feedback_clip {

inline constexpr int idle = 1;
/// Right, answered or marked; also where a played feedback begins.
inline constexpr int shown = 2;
/// The first of the looks for wrong answers, in clips that have any.
inline constexpr int wrong = 3;

}  // namespace tamsel::feedback_clip
