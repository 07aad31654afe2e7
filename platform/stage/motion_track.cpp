/*
 * Looks up a clip's motion entry for a frame; the first track whose span covers the frame decides.
 */
#include "platform/stage/motion_track.hpp"

namespace tamsel {

std::optional<spatial_transform> tracked_transform(std::span<const motion_track> tracks,
                                                   int frame) {
    for (const motion_track& track : tracks) {
        // A start index of 4 puts entry 0 on frame 5.
        const int entry = frame - 1 - track.start_index;
        if (entry >= 0 && entry < std::ssize(track.entries)) {
            const auto& given = track.entries[static_cast<std::size_t>(entry)];
            // The search back stops at a filled entry or at a frame outside all spans.
            return given ? given : tracked_transform(tracks, frame - 1);
        }
    }
    return std::nullopt;
}

}  // namespace tamsel
