// The frames of one clip: which is shown, whether they play, and what entering one does.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/stage/behaviour.hpp"
#include "platform/stage/node.hpp"
#include "platform/stage/time.hpp"

namespace tamsel {

enum class playback { playing, holding };

class timeline {
public:
    timeline(node& owner, const content::symbol& symbol);

    /// Binds the behaviour and plays from frame 1. The owner must be in its place in the tree.
    void start();

    int frame() const { return frame_; }
    int frame_count() const { return symbol_.frame_count; }
    /// When the next frame is to be entered; never while holding.
    std::optional<duration> due() const { return due_; }

    void set_playback(playback mode);
    /// A frame or label that the symbol lacks is a fault, and nothing moves.
    void go_to(int frame, playback mode);
    void go_to(std::string_view label, playback mode);
    /// Plays on to the next frame, or round to the first.
    void advance();
    void attach_tracks(std::string_view child_name, std::vector<motion_track> tracks);

private:
    struct slot {
        /// Stays true when code takes the node off, so that it does not come back in this span.
        bool in_span = false;
        std::weak_ptr<node> occupant;
    };

    /// Returns the clips that are new on this frame.
    std::vector<std::shared_ptr<node>> place_children();
    void cue_sounds() const;

    node& owner_;
    const content::symbol& symbol_;
    std::unique_ptr<behaviour> behaviour_;
    std::vector<slot> slots_;
    std::vector<std::pair<std::string, std::vector<motion_track>>> tracks_;
    std::optional<duration> due_;
    int frame_ = 0;
    unsigned entries_ = 0;
};

/// The timelines of a stage that are playing, in view or not.
class playlist {
public:
    explicit playlist(const duration& now) : now_(now) {}

    /// Lists the clip, and says when a timeline of that frame rate next advances.
    duration add(node& playing, int frame_rate);
    std::optional<duration> next_due() const;
    /// Advances every timeline that is due, the oldest clip first.
    void advance();

private:
    const duration& now_;
    std::map<std::uint64_t, std::weak_ptr<node>> by_serial_;
};

}  // namespace tamsel
