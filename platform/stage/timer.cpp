/*
 * Runs repeating timers against a clock that others move. A `timer` is a handle that shares its
 * `timer_state`, while `timer_list` holds the states weakly, so the handles decide how long a
 * timer lives. An empty `due` means that it is not running. `fire_next` fires the soonest one and
 * is called until it returns false.
 */
#include "platform/stage/timer.hpp"

#include "platform/stage/node.hpp"

namespace tamsel {

struct timer_state {
    const duration& now;
    std::weak_ptr<node> owner;
    duration interval;
    int repeat_count;
    int fired = 0;
    std::optional<duration> due{};
    std::vector<std::function<void()>> handlers{};
};

void timer::on_tick(std::function<void()> action) const {
    if (state_) {
        state_->handlers.push_back(std::move(action));
    }
}

void timer::start() const {
    // A running timer keeps its due moment, and one that has used up its count needs `reset`
    // first.
    if (state_ && !state_->due && state_->fired < state_->repeat_count) {
        state_->due = state_->now + state_->interval;
    }
}

void timer::stop() const {
    if (state_) {
        state_->due.reset();
    }
}

void timer::reset() const {
    stop();
    if (state_) {
        state_->fired = 0;
    }
}

timer timer_list::make(node& owner, duration interval, int repeat_count) {
    std::erase_if(timers_, [](const auto& each) { return each.expired(); });
    auto state = std::make_shared<timer_state>(
        timer_state{now_, owner.weak_from_this(), interval, repeat_count});
    timers_.push_back(state);
    return timer(std::move(state));
}

std::shared_ptr<timer_state> timer_list::soonest() const {
    std::shared_ptr<timer_state> best;
    for (const auto& each : timers_) {
        auto state = each.lock();
        // On a tie the timer made first wins, since only an earlier moment replaces `best`.
        if (state && state->due && living(state->owner) && (!best || state->due < best->due)) {
            best = std::move(state);
        }
    }
    return best;
}

std::optional<duration> timer_list::next_due() const {
    const auto state = soonest();
    return state ? state->due : std::nullopt;
}

bool timer_list::fire_next() {
    const auto state = soonest();
    if (!state || state->due > now_) {
        return false;
    }
    // The next tick is set before the handlers run, so a handler's `stop` or `reset` is not
    // overwritten. With a count of 3, the third tick leaves `due` empty.
    state->due.reset();
    if (++state->fired < state->repeat_count) {
        state->due = now_ + state->interval;
    }
    // A handler may add another, which waits for the next tick.
    for (const auto& action : std::vector(state->handlers)) {
        // Asked before each handler, as the one before may have ended the clip.
        if (living(state->owner)) {
            action();
        }
    }
    return true;
}

}  // namespace tamsel
