// Turns fingers and the mouse into events on clips. The first finger down is the pointer until it
// lifts; other fingers only begin and end touches. The mouse is a finger that can also hover.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "platform/stage/application.hpp"
#include "platform/stage/geometry.hpp"
#include "platform/stage/pointer_event.hpp"

namespace tamsel {

class node;
class stage;

using finger_id = std::int64_t;
inline constexpr finger_id mouse_finger = INT64_MIN;

class pointer_input {
public:
    explicit pointer_input(const stage& world) : world_(world) {}

    void set_mode(input_mode mode) { mode_ = mode; }

    void down(finger_id finger, point place);
    /// The mouse may move with no button held.
    void move(finger_id finger, point place);
    void up(finger_id finger, point place);
    /// Lets go of everything: a release, but no click and no touch end.
    void cancel();
    /// Notices what has moved under a pointer that stands still.
    void refresh();

    point position() const { return position_; }
    node* event_target() const;
    bool over_hand_cursor() const;
    /// The clip that follows the pointer, if any.
    node* dragged() const;

    /// An empty handler removes the one that `listener` had for the event.
    void listen(node& listener, event kind, handler action);
    void start_drag(node& target);
    void stop_drag(const node& target);

private:
    /// A clip and its parents, the innermost first.
    using path = std::vector<std::weak_ptr<node>>;

    struct stage_listener {
        std::weak_ptr<node> owner;
        event kind;
        handler action;
    };

    /// While a clip is dragged, it lies under the pointer whatever covers it.
    path under_pointer() const;
    path under(point place) const;
    void move_to(point place);
    void hover_over(const path& entered);
    void touch(event kind, const path& target);
    void release(const path& target);
    void dispatch(event kind, const path& target);

    const stage& world_;
    input_mode mode_ = input_mode::pointer_only;
    std::set<finger_id> fingers_;
    std::optional<finger_id> pointer_;
    bool mouse_hovers_ = false;
    point position_;
    path hovered_;
    path pressed_;
    std::weak_ptr<node> event_target_;
    std::weak_ptr<node> dragged_;
    point grab_offset_;
    std::vector<stage_listener> listeners_;
};

}  // namespace tamsel
