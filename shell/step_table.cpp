/*
 * Makes the rows of a step table, either labelled and numbered or one for each frame, and then
 * sets the looks at both ends.
 */
#include "shell/step_table.hpp"

namespace tamsel {
namespace {

// Needs at least one step, since an empty vector has no front or back. A single step gets both
// looks.
std::vector<step> with_ends(std::vector<step> steps, end_looks ends) {
    steps.front().previous = ends.first;
    steps.back().next = ends.last;
    return steps;
}

}  // namespace

std::vector<step> labelled_steps(std::string_view stem, const std::vector<step_frames>& frames,
                                 end_looks ends, int first_number) {
    std::vector<step> steps;
    steps.reserve(frames.size());
    for (const step_frames& each : frames) {
        steps.push_back({numbered(stem, first_number++), each.first, each.holding});
    }
    return with_ends(std::move(steps), ends);
}

std::vector<step> frame_steps(int count, end_looks ends) {
    std::vector<step> steps;
    for (int frame = 1; frame <= count; ++frame) {
        // The empty label makes moves go by frame number.
        steps.push_back({"", frame, frame});
    }
    return with_ends(std::move(steps), ends);
}

}  // namespace tamsel
