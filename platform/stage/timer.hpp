// Repeating timers on the stage's time. A timer ends with the clip that made it, or when its last
// holder lets go of it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/stage/time.hpp"

namespace tamsel {

class node;
struct timer_state;

class timer {
public:
    timer() = default;
    explicit timer(std::shared_ptr<timer_state> state) : state_(std::move(state)) {}

    /// Handlers run in the order in which they were added, all of them even if one stops the timer.
    void on_tick(std::function<void()> action) const;
    /// The next tick comes one interval from now, unless the timer is running or has run out.
    void start() const;
    /// Keeps the count of ticks fired.
    void stop() const;
    /// Stops the timer and gives it its full repeat count again.
    void reset() const;

private:
    std::shared_ptr<timer_state> state_;
};

/// All timers of a stage.
class timer_list {
public:
    explicit timer_list(const duration& now) : now_(now) {}

    timer make(node& owner, duration interval, int repeat_count);
    std::optional<duration> next_due() const;
    /// Fires one timer that is due; false if there was none.
    bool fire_next();

private:
    std::shared_ptr<timer_state> soonest() const;

    const duration& now_;
    std::vector<std::weak_ptr<timer_state>> timers_;
};

}  // namespace tamsel
