/*
 * Keeps the time left and the text that shows it in step, taking off one second at each tick of a
 * timer.
 */
#include "games/countdown_clock.hpp"

#include <algorithm>

namespace tamsel {

void countdown_clock::startClock(const clip& holder, handler after_tick) {
    stop();
    my_time = holder.child("my_time");
    myTime = holder.make_timer(settings_.tick, settings_.myCount);
    myTime.on_tick([this] { show(std::max(left_ - 1s, 0s)); });
    // Added after the handler that changes the reading, so that `after_tick` finds the new one in
    // `has_run_out`.
    myTime.on_tick(std::move(after_tick));
    resumeClock();
}

void countdown_clock::resumeClock() {
    show(settings_.start);
    myTime.reset();
    myTime.start();
}

void countdown_clock::show(std::chrono::seconds left) {
    left_ = left;
    const auto minutes = left / 1min;
    const auto seconds = (left % 1min).count();
    // The extra 0 keeps two digits: 65 seconds read 1:05, not 1:5.
    my_time.set_text(std::to_string(minutes) + (seconds < 10 ? ":0" : ":") +
                     std::to_string(seconds));
}

}  // namespace tamsel
