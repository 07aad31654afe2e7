// A behaviour's hold on something on the stage. It is a small value that never dangles: once its
// clip has ended, or if the content never had it, every step on it does nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/stage/easing.hpp"
#include "platform/stage/loader.hpp"
#include "platform/stage/motion_track.hpp"
#include "platform/stage/pointer_event.hpp"
#include "platform/stage/projection.hpp"
#include "platform/stage/timer.hpp"
#include "platform/stage/tween_goal.hpp"

namespace tamsel {

class node;
class timeline;

/// The name of one member of a numbered family: `numbered("drag", 3)` is "drag3".
std::string numbered(std::string_view stem, int number);

class clip {
public:
    clip() = default;
    explicit clip(node& target);

    /// Whether the clip is there and has not ended.
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const clip& other) const { return get() == other.get(); }

    // The tree

    std::string name() const;
    /// Asking for a child that is not on the present frame is a fault.
    clip child(std::string_view name) const;
    /// Counted from 0 at the bottom.
    clip child_at(int depth) const;
    /// Nothing for a unit's root: no unit reaches the one that loaded it.
    clip parent() const;
    /// Moves the clip in its parent's depth order so that `left_above` children lie above it.
    void raise(int left_above = 0) const;
    /// Takes the clip off its parent. It comes back only when its frames are entered anew.
    void remove() const;

    // The timeline. A move has run the entered frame's script by the time it returns.

    int frame() const;
    void play() const;
    void stop() const;
    void go_and_play(int frame) const;
    void go_and_play(std::string_view label) const;
    void go_and_stop(int frame) const;
    void go_and_stop(std::string_view label) const;
    void next_frame() const;
    void previous_frame() const;

    // The look. Once code has set a property, keyframes leave it alone.

    /// In the parent's coordinates, like `size`.
    point position() const;
    extent size() const;
    /// Whether the two bounding boxes on the stage overlap at all, visible or not.
    bool overlaps(const clip& other) const;
    void set_position(point place) const;
    void set_opacity(double opacity) const;
    void set_visible(bool visible) const;
    /// Shows this clip only inside the shape of `mask`, which is itself no longer seen.
    void set_mask(const clip& mask) const;
    /// For a text field.
    void set_text(std::string_view words) const;
    /// Takes over, from the values reached, from any tween of the same properties.
    void tween(const tween_goal& goal, duration length, easing curve = ease::quad_out) const;
    /// On the tracks' frames of this clip, they replace the named child's whole transform.
    void attach_tracks(std::string_view child_name, std::vector<motion_track> tracks) const;
    /// For the root of a unit: how its clips are seen when they leave the plane.
    void set_projection(perspective_projection view) const;

    // Shapes drawn at run time. They take no pointer input.

    /// Adds an empty shape above all children.
    clip add_shape(std::string_view name) const;
    void draw(const segment& line) const;
    void clear() const;

    // Pointer input. A clip has one handler for each event, so wiring it again adds nothing.

    void on(event kind, handler action) const;
    void off(event kind) const;
    /// Hears the event wherever on the stage it arises, for as long as this clip lives.
    void on_stage(event kind, handler action) const;
    void off_stage(event kind) const;
    void set_hand_cursor(bool shown) const;
    /// Switches the clip's own body; its child clips go on taking input.
    void set_pointer_input(bool taken) const;
    /// Where the pointer is, in this clip's coordinates.
    point pointer_position() const;
    /// The clip on which the event now being handled arose.
    clip event_target() const;
    /// Ends the clip's glide. It follows the pointer, and hears the release, until `stop_drag`.
    void start_drag() const;
    void stop_drag() const;

    // What lives as long as the clip's unit, or the clip.

    /// Shows a fresh copy of a unit in this placeholder, in a later turn. `file` is relative to
    /// the folder of the placeholder's own unit, and has no extension.
    loader load(std::string_view file) const;
    timer make_timer(duration interval, int repeat_count) const;

private:
    node* get() const;
    timeline* frames() const;

    std::weak_ptr<node> node_;
};

}  // namespace tamsel
