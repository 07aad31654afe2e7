/*
 * Finds the keys on either side of a frame and blends their poses. `pose_on_frame` relies on the
 * keys being sorted by frame and on there being at least one.
 */
#include "platform/stage/keyframes.hpp"

#include <algorithm>

#include "platform/stage/easing.hpp"

namespace tamsel {
namespace {

pose pose_of(const content::key& key) {
    return {{key.x(), key.y()},
            {key.scale_x(), key.scale_y()},
            key.rotation(),
            key.opacity(),
            key.visible()};
}

double eased(content::ease curve, double t) {
    switch (curve) {
        // A share of 0 holds the earlier key until the next key's own frame.
        case content::ease::Jump:
            return 0;
        case content::ease::Linear:
            return ease::linear(t);
        case content::ease::In:
            return ease::quad_in(t);
        case content::ease::Out:
            return ease::quad_out(t);
        case content::ease::InOut:
            return ease::in_out(t);
        case content::ease::Back:
            return ease::back_out(t);
        case content::ease::Bounce:
            return ease::bounce_out(t);
    }
    return t;
}

}  // namespace

pose pose_on_frame(std::span<const content::key> keys, int frame) {
    const auto next = std::ranges::upper_bound(keys, frame, {}, &content::key::frame);
    if (next == keys.begin()) {
        return pose_of(keys.front());
    }
    const content::key& last = *std::prev(next);
    if (next == keys.end() || last.frame() == frame) {
        return pose_of(last);
    }

    const pose from = pose_of(last);
    const pose to = pose_of(*next);
    // The later key's curve shapes the way to it. With keys on frames 1 and 11, frame 6 gives (6 -
    // 1) / (11 - 1) = 0.5; the divisor is positive because `next` lies beyond `frame`.
    const double share = eased(
        next->ease(), static_cast<double>(frame - last.frame()) / (next->frame() - last.frame()));
    // Rotation takes no shorter way round: halfway from 350 to 10 degrees is 180. Opacity is
    // clamped in case a curve leaves 0 to 1, and visibility waits for the next key.
    return {lerp(from.position, to.position, share), lerp(from.scale, to.scale, share),
            std::lerp(from.rotation, to.rotation, share),
            std::clamp(std::lerp(from.opacity, to.opacity, share), 0.0, 1.0), from.visible};
}

}  // namespace tamsel
