/*
 * Plays the frames of clips. `timeline::go_to` is the centre: it places children, sets when the
 * next frame is due, cues sounds, starts the new children and last runs the clip's own script. The
 * due moment comes from `playlist::add`, and once it is reached `playlist::advance` leads back to
 * `go_to` through `timeline::advance`. Scripts may move or end clips in the middle of this, so the
 * state is checked again after they run.
 */
#include "platform/stage/timeline.hpp"

#include <algorithm>

#include "platform/stage/content_unit.hpp"
#include "platform/stage/keyframes.hpp"
#include "platform/stage/stage.hpp"

namespace tamsel {

timeline::timeline(node& owner, const content::symbol& symbol)
    : owner_(owner), symbol_(symbol), slots_(symbol.placements.size()) {}

void timeline::start() {
    stage& world = owner_.world();
    // Other clips play without a behaviour.
    if (owner_.is_root() || !symbol_.name.empty()) {
        behaviour_ = world.behaviours().make(owner_.unit().name(), symbol_.name,
                                             binding{clip(owner_), world});
    }
    if (behaviour_ && owner_.on_stage()) {
        behaviour_->added_to_stage();
    }
    go_to(1, playback::playing);
}

void timeline::set_playback(playback mode) {
    // A clip that now holds stays in the playlist until a later pass finds nothing due and drops
    // it.
    due_.reset();
    if (mode == playback::playing && frame_count() > 1) {
        due_ = owner_.world().playing().add(owner_, owner_.unit().source().frame_rate);
    }
}

void timeline::go_to(int frame, playback mode) {
    if (frame < 1 || frame > frame_count()) {
        owner_.report_missing("frame", std::to_string(frame));
        return;
    }
    frame_ = frame;
    // Marks this entry. If a child's script sends this clip from frame 5 to frame 9, the inner
    // call raises the count and runs the script of frame 9; the outer call then sees a different
    // count and leaves out that of frame 5.
    const unsigned entry = ++entries_;
    const auto newcomers = place_children();
    // A hold on the frame wins over the mode asked for. It is applied before scripts run, so a
    // script can still change the playback.
    const bool held = std::ranges::find(symbol_.holds, frame) != symbol_.holds.end();
    set_playback(held ? playback::holding : mode);
    cue_sounds();

    for (const auto& child : newcomers) {
        if (!child->ended()) {
            child->frames()->start();
        }
    }
    // A child's script may have ended this clip, or moved it on.
    if (behaviour_ && !owner_.ended() && entry == entries_) {
        behaviour_->enter_frame(frame);
    }
}

void timeline::go_to(std::string_view label, playback mode) {
    const auto found = std::ranges::find(symbol_.labels, label, &content::label::name);
    if (found == symbol_.labels.end()) {
        owner_.report_missing("label", label);
    } else {
        go_to((*found)->frame, mode);
    }
}

void timeline::advance() {
    // Of 10 frames, 9 leads to 10, and 10 leads to 10 % 10 + 1 = 1.
    go_to(frame_ % frame_count() + 1, playback::playing);
}

void timeline::attach_tracks(std::string_view child_name, std::vector<motion_track> tracks) {
    // Takes effect when a frame is next entered, not at once.
    tracks_.emplace_back(child_name, std::move(tracks));
}

std::vector<std::shared_ptr<node>> timeline::place_children() {
    std::vector<std::shared_ptr<node>> newcomers;
    for (std::size_t layer = 0; layer < slots_.size(); ++layer) {
        const content::placement& placed = *symbol_.placements[layer];
        slot& place = slots_[layer];
        const bool in_span = frame_ >= placed.first && frame_ <= placed.last;
        // When a clip loops from its last frame to its first, a child whose span covers both is
        // kept, because `in_span` is still true. `afresh` replaces it on the first frame of its
        // span even so.
        const bool anew = in_span && (!place.in_span || (placed.afresh && frame_ == placed.first));
        place.in_span = in_span;

        if (anew || !in_span) {
            if (node* leaving = living(std::exchange(place.occupant, {}))) {
                leaving->end();
            }
        }
        if (anew) {
            auto child = std::make_shared<node>(owner_.unit(), placed, layer);
            place.occupant = child;
            if (child->frames()) {
                newcomers.push_back(child);
            }
            owner_.adopt(std::move(child));
        }
        // A child with a single key is posed only when placed; one with more keys is posed again
        // on each frame of its span.
        if (node* child = anew || placed.keys.size() > 1 ? living(place.occupant) : nullptr) {
            child->follow_keyframes(pose_on_frame(placed.keys, frame_));
        }
    }

    for (const auto& [name, tracks] : tracks_) {
        if (node* child = owner_.child(name)) {
            child->follow_track(tracked_transform(tracks, frame_));
        }
    }
    return newcomers;
}

void timeline::cue_sounds() const {
    for (const content::cue& cue : symbol_.cues) {
        if (cue.frame() == frame_) {
            owner_.world().sounds().cue(owner_.unit(), owner_.unit().sound(cue.sound()));
        }
    }
}

// Frames fall on whole multiples of the frame's length, so they never drift and all clips of one
// rate advance together.
duration playlist::add(node& playing, int frame_rate) {
    // A clip already listed keeps its one entry.
    by_serial_.try_emplace(playing.serial(), playing.weak_from_this());
    constexpr duration second = 1s;
    // Division drops the fraction: at 24 frames a second, 100 ms is 2.4 frames, so frame 3 is
    // next, at 125 ms. The moment is rounded up to a whole nanosecond. At 30 a second, frame 1
    // rounded down to 33333333 ns would still count as frame 0 then, and would be due again at the
    // same moment.
    const auto next_frame = now_ * frame_rate / second + 1;
    return (next_frame * second + duration(frame_rate - 1)) / frame_rate;
}

std::optional<duration> playlist::next_due() const {
    std::optional<duration> soonest;
    for (const auto& [serial, listed] : by_serial_) {
        if (const node* each = living(listed)) {
            soonest = earlier(soonest, each->frames()->due());
        }
    }
    return soonest;
}

// Whatever a script starts or moves meanwhile is due only on the frame after this one.
void playlist::advance() {
    for (auto at = by_serial_.begin(); at != by_serial_.end();) {
        const node* each = living(at->second);
        // Read before advancing, so a clip that stops during its own frame is dropped on the next
        // pass, not this one. Scripts may list more clips meanwhile, as inserting into a map
        // leaves `at` valid.
        const auto due = each ? each->frames()->due() : std::nullopt;
        if (due && *due <= now_) {
            each->frames()->advance();
        }
        at = due ? std::next(at) : by_serial_.erase(at);
    }
}

}  // namespace tamsel
