/*
 * Runs one dragged item through press, release, judgement and its glide to a marker or back. The
 * public drag_item is a thin hold on a shared rule, and the rule's handlers on the clip do the
 * work. Exercises differ only by the options and by the judge they pass in. The judge runs once
 * per drop, after the drag has stopped and before the item glides away, so it sees the place of
 * the drop.
 */
#include "drag/drag_item.hpp"

#include <string>

namespace tamsel {
namespace {

constexpr duration glide_time = std::chrono::milliseconds(500);

}  // namespace

// The item's handlers own the rule, and the rule holds the item weakly: both end with the clip.
class drag_item::rule : public std::enable_shared_from_this<rule> {
public:
    rule(application& app, clip item, point home, const drag_options& options, drop_judge judge)
        : app_(app),
          item_(std::move(item)),
          home_(home),
          options_(options),
          judge_(std::move(judge)) {}

    // Undoes either kind of lock: it turns input and the hand cursor on again and sets the
    // handlers anew.
    void unlock() {
        item_.set_pointer_input(true);
        item_.set_hand_cursor(true);
        item_.on(event::press, calling(&rule::dragMe));
        if (options_.release == release_heard::on_item) {
            item_.on(event::release, calling(&rule::dropMe));
        }
    }

    void send_home() const { send_back(home_); }

private:
    // The handler holds a shared pointer, which keeps the rule alive while the handler is
    // installed. This needs an owner to exist already, so the rule's constructor could not call
    // it.
    handler calling(void (rule::*step)()) {
        return [kept = shared_from_this(), step] { std::invoke(step, *kept); };
    }

    /// Picks the item up.
    void dragMe() {
        // Noted before the drag begins, for exercises that return an item to where it was picked
        // up.
        picked_up_at_ = item_.position();
        item_.start_drag();
        if (options_.left_above) {
            item_.raise(*options_.left_above);
        }
        if (options_.release == release_heard::on_stage) {
            // Heard on the stage, the release still arrives when the pointer has left the item.
            item_.on_stage(event::release, calling(&rule::dropMe));
        }
    }

    void dropMe() {
        // Ends the listening that this press began, so that later releases elsewhere do not judge
        // the item again.
        item_.off_stage(event::release);
        item_.stop_drag();
        if (const auto accepted = judge_(item_)) {
            trace_hit(accepted->count);
            snap(accepted->place);
            lock();
        } else {
            send_back(options_.returns_to == return_point::home ? home_ : picked_up_at_);
        }
        if (options_.drop_stops_sound) {
            app_.stop_all_sound();
        }
    }

    void trace_hit(int count) const {
        if (!options_.hit_trace.empty()) {
            app_.trace(options_.hit_trace);
            app_.trace(std::to_string(count));
        }
    }

    void snap(const marker& place) const {
        // The size stays out of the goal unless the options ask for it, and then the item keeps
        // its own.
        tween_goal goal{.position = place.position};
        if (options_.snap == snap_to::position_and_size) {
            goal.size = place.size;
        }
        item_.tween(goal, glide_time, ease::cubic_out);
    }

    void lock() const {
        if (options_.lock == lock_by::input_off) {
            item_.set_pointer_input(false);
        } else {
            item_.set_hand_cursor(false);
            item_.off(event::press);
            item_.off(event::release);
        }
    }

    void send_back(point place) const {
        item_.tween({.position = place}, glide_time, ease::bounce_out);
    }

    application& app_;
    const clip item_;
    const point home_;
    const drag_options options_;
    const drop_judge judge_;
    point picked_up_at_ = home_;
};

drop_judge own_target(const clip& target, const clip& snap_marker, handler accepted) {
    // The marker is read once, when the judge is made, so the snapping place stays fixed even if
    // the marker clip changes later.
    return [target, place = read_marker(snap_marker),
            accepted = std::move(accepted)](const clip& item) -> std::optional<acceptance> {
        if (!item.overlaps(target)) {
            return std::nullopt;
        }
        if (accepted) {
            // Runs before the item is snapped and locked, and only for a drop that touches the
            // target.
            accepted();
        }
        return acceptance{place};
    };
}

drop_judge no_target() {
    return [](const clip&) { return std::optional<acceptance>(); };
}

drag_item::drag_item(application& app, const clip& item, point home, const drag_options& options,
                     drop_judge judge)
    : rule_(std::make_shared<rule>(app, item, home, options, std::move(judge))) {
    // Done here and not inside the rule, because the handlers need the finished shared pointer.
    rule_->unlock();
}

void drag_item::reset() const {
    // The item is unlocked without waiting for the glide, so it can be picked up again on its way
    // home.
    rule_->send_home();
    rule_->unlock();
}

}  // namespace tamsel
