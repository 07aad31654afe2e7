// The one way in which the course moves an item with the pointer. A press picks the item up; at
// the release its exercise judges it where it lies, and it either snaps to a marker and locks, or
// bounces back.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "drag/marker_clip.hpp"
#include "platform/stage/application.hpp"

namespace tamsel {

enum class release_heard {
    /// Any release on the item judges it, even one whose press began elsewhere.
    on_item,
    /// One release for each press on the item.
    on_stage,
};

enum class return_point { home, pick_up };

enum class snap_to { position, position_and_size };

enum class lock_by {
    /// Presses pass through the item to what lies beneath.
    input_off,
    /// The item still catches presses, and does nothing with them.
    removing_handlers,
};

/// The ways in which exercises differ.
struct drag_options {
    release_heard release = release_heard::on_item;
    return_point returns_to = return_point::home;
    /// How many siblings stay above an item that is picked up. With none given it keeps its depth.
    std::optional<int> left_above = 0;
    snap_to snap = snap_to::position;
    lock_by lock = lock_by::input_off;
    bool drop_stops_sound = false;
    /// Unless it is empty, an accepted drop traces this line and then its count.
    std::string_view hit_trace{};
};

struct acceptance {
    marker place;
    /// For the trace only.
    int count = 0;
};

/// An exercise's test of a dropped item, which still lies where it was let go; also the place to
/// count or score the drop. No answer sends the item back.
using drop_judge = std::function<std::optional<acceptance>(const clip& item)>;

/// Accepts an item that touches `target`, and then calls `accepted`.
drop_judge own_target(const clip& target, const clip& snap_marker, handler accepted = {});

/// Accepts nothing.
drop_judge no_target();

/// A hold on a wired item. The item stays wired for as long as its clip lives, so only an exercise
/// that resets its items needs to keep this.
class drag_item {
public:
    /// Wires `item`, which must hold no clip that takes pointer input of its own.
    drag_item(application& app, const clip& item, point home, const drag_options& options,
              drop_judge judge);

    /// Sends the item home, unlocked.
    void reset() const;

private:
    class rule;

    std::shared_ptr<rule> rule_;
};

}  // namespace tamsel
