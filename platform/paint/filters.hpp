// The two effects that Cairo lacks, done pixel by pixel.
#pragma once

#include "platform/paint/canvas.hpp"
#include "platform/stage/projection.hpp"

namespace tamsel::paint {

/// The source's outline as an alpha mask, spread by up to `reach` pixels.
bitmap blurred_outline(const bitmap& source, int reach);

/// A bitmap for `target_area` that shows the source, lying at `source_area`, moved by `warp`.
bitmap warped(const bitmap& source, const rect& source_area, const homography& warp,
              const rect& target_area);

}  // namespace tamsel::paint
