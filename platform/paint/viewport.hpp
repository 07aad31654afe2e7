// Where the stage lies on a display: as large as fits, and centred. Pictures and touches both go
// through this one mapping, so they stay aligned.
#pragma once

#include "platform/stage/geometry.hpp"

namespace tamsel::paint {

class viewport {
public:
    viewport(int width, int height)
        : display_{0, 0, static_cast<double>(width), static_cast<double>(height)} {
        // Both axes come to whole pixels. That stretches the stage by two of them at most, and
        // leaves no sliver of margin on a display of nearly the stage's shape.
        const double scale = std::min(width / stage_area.width(), height / stage_area.height());
        const auto fitted = [scale](double stage_length, double display_length) {
            const double length = std::max(1.0, std::round(stage_length * scale));
            return display_length - length <= 2 ? std::max(1.0, display_length) : length;
        };
        const extent size{fitted(stage_area.width(), width), fitted(stage_area.height(), height)};
        to_display_ = transform::placing(
            {std::floor((width - size.width) / 2), std::floor((height - size.height) / 2)},
            {size.width / stage_area.width(), size.height / stage_area.height()}, 0);
    }

    const rect& display() const { return display_; }
    const transform& to_display() const { return to_display_; }
    point to_stage(point pixel) const { return to_display_.inverse().value_or(transform{})(pixel); }

    bool operator==(const viewport&) const = default;

private:
    rect display_;
    transform to_display_;
};

}  // namespace tamsel::paint
