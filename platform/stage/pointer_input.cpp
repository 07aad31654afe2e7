/*
 * Turns finger and mouse movement into events on clips. One finger at a time is the pointer, which
 * presses, hovers and drags; the others merely begin and end touches. An event travels along a
 * path, the clips from the innermost outwards, held weakly because a handler may end any of them.
 * `down`, `move` and `up` go through `move_to`, which carries a dragged clip and then lets
 * `hover_over` compare the old path with the new one. `release` closes the press and any drag.
 */
#include "platform/stage/pointer_input.hpp"

#include <algorithm>

#include "platform/stage/hit_test.hpp"
#include "platform/stage/stage.hpp"

namespace tamsel {
namespace {

using path = std::vector<std::weak_ptr<node>>;

path path_of(node* innermost) {
    path result;
    for (node* each = innermost; each; each = each->parent()) {
        if (each->is_clip()) {
            result.push_back(each->weak_from_this());
        }
    }
    return result;
}

bool holds(const path& clips, const std::weak_ptr<node>& wanted) {
    const node* target = living(wanted);
    // Ended clips in the path read as null, which never equals a living target.
    return target && std::ranges::find(clips, target, living) != clips.end();
}

void notify(const std::weak_ptr<node>& receiver, event kind) {
    if (const node* target = living(receiver)) {
        target->notify(kind);
    }
}

}  // namespace

void pointer_input::down(finger_id finger, point place) {
    // A finger that is already down is ignored until it lifts.
    if (!fingers_.insert(finger).second) {
        return;
    }
    touch(event::touch_begin, under(place));
    if (!pointer_) {
        pointer_ = finger;
        mouse_hovers_ = finger == mouse_finger;
        move_to(place);
        // `move_to` has just brought the hovered path up to date. It is kept so that `up` can tell
        // which clips were pressed.
        pressed_ = hovered_;
        dispatch(event::press, pressed_);
    }
}

void pointer_input::move(finger_id finger, point place) {
    // With no finger down only the mouse moves the pointer; during a press only the finger that
    // began it does.
    if (pointer_ ? finger == pointer_ : finger == mouse_finger) {
        mouse_hovers_ = finger == mouse_finger;
        move_to(place);
    }
}

void pointer_input::up(finger_id finger, point place) {
    if (fingers_.erase(finger) == 0) {
        return;
    }
    if (finger != pointer_) {
        touch(event::touch_end, under(place));
        return;
    }
    // Lifting where the pointer already stands raises no extra move.
    if (place != position_) {
        move_to(place);
    }

    // Taken before `release`, which forgets the drag and with it the dragged clip as target.
    const path lifted = under_pointer();
    path clicked = lifted;
    // A click needs press and lift on the same clip: pressed on a button in a panel and lifted
    // elsewhere on the panel, only the panel and its parents get it.
    std::erase_if(clicked, [this](const auto& each) { return !holds(pressed_, each); });
    touch(event::touch_end, lifted);
    release(lifted);
    dispatch(event::click, clicked);
    // A lifted finger hovers over nothing, but the mouse stays, and its target is looked up again
    // because handlers may have changed the tree.
    hover_over(mouse_hovers_ ? under_pointer() : path{});
}

void pointer_input::cancel() {
    fingers_.clear();
    if (pointer_) {
        // Ends the press without a click.
        release(under_pointer());
    }
    mouse_hovers_ = false;
    hover_over({});
}

// Looks up the hovered clips again at the last position, for when the tree has changed under a
// still pointer.
void pointer_input::refresh() {
    if (pointer_ || mouse_hovers_) {
        hover_over(under_pointer());
    }
}

node* pointer_input::event_target() const {
    return living(event_target_);
}

bool pointer_input::over_hand_cursor() const {
    return std::ranges::any_of(
        hovered_, [](const node* each) { return each && each->hand_cursor(); }, living);
}

node* pointer_input::dragged() const {
    return living(dragged_);
}

void pointer_input::listen(node& listener, event kind, handler action) {
    // Also sweeps out listeners whose owner has ended, and leaves one action for each owner and
    // kind.
    std::erase_if(listeners_, [&](const stage_listener& each) {
        const node* owner = living(each.owner);
        return !owner || (owner == &listener && each.kind == kind);
    });
    if (action) {
        listeners_.push_back({listener.weak_from_this(), kind, std::move(action)});
    }
}

void pointer_input::start_drag(node& target) {
    if (pointer_ && target.parent()) {
        dragged_ = target.weak_from_this();
        // Kept in the parent's coordinates: a clip at (100, 50) grabbed at (110, 55) gives (-10,
        // -5), so a move to (150, 80) puts it at (140, 75).
        grab_offset_ = target.look().position - target.parent()->from_stage(position_);
    }
}

void pointer_input::stop_drag(const node& target) {
    if (dragged() == &target) {
        dragged_.reset();
    }
}

path pointer_input::under_pointer() const {
    // A dragged clip stays the target even where another covers it or the pointer has outrun it.
    return dragged() ? path_of(dragged()) : under(position_);
}

path pointer_input::under(point place) const {
    node* root = world_.root();
    return path_of(root ? clip_under(*root, place) : nullptr);
}

void pointer_input::move_to(point place) {
    position_ = place;
    if (node* carried = dragged()) {
        carried->set_position(carried->parent()->from_stage(place) + grab_offset_);
    }
    const path target = under_pointer();
    dispatch(event::move, target);
    hover_over(target);
}

void pointer_input::hover_over(const path& entered) {
    if (std::ranges::equal(entered, hovered_, {}, living, living)) {
        return;
    }
    // The new path is stored before any handler runs. Moving from one child of a clip to another
    // gives the first a roll out and the second a roll over, while the clip itself gets only out
    // and over.
    const path left = std::exchange(hovered_, entered);
    dispatch(event::out, left);
    for (const auto& each : left) {
        if (!holds(entered, each)) {
            notify(each, event::roll_out);
        }
    }
    // Backwards, so that outer clips are entered before inner ones.
    for (auto each = entered.rbegin(); each != entered.rend(); ++each) {
        if (!holds(left, *each)) {
            notify(*each, event::roll_over);
        }
    }
    dispatch(event::over, entered);
}

void pointer_input::touch(event kind, const path& target) {
    if (mode_ == input_mode::touch_points) {
        dispatch(kind, target);
    }
}

void pointer_input::release(const path& target) {
    // Handlers run while the press and the drag still stand; both are cleared afterwards.
    dispatch(event::release, target);
    pointer_.reset();
    pressed_.clear();
    dragged_.reset();
}

void pointer_input::dispatch(event kind, const path& target) {
    // The innermost clip is the target for the whole passage, also for the listeners, which hear
    // the event after the clips and even if the path is empty.
    event_target_ = target.empty() ? std::weak_ptr<node>() : target.front();
    for (const auto& each : target) {
        notify(each, kind);
    }
    // A handler may add or remove listeners.
    for (const stage_listener& each : std::vector(listeners_)) {
        // The owner is checked again here, as an earlier action may have ended it.
        if (each.kind == kind && living(each.owner)) {
            each.action();
        }
    }
}

}  // namespace tamsel
