// The clock of a timed game: counts minutes and seconds down to 0:00 in the text field `my_time`.
#pragma once

#include "platform/stage/clip.hpp"

namespace tamsel {

struct clock_settings {
    std::chrono::seconds start;
    /// The real time that one shown second takes.
    duration tick = 1s;
    /// The most ticks that one play can have.
    int myCount;
};

class countdown_clock {
public:
    explicit countdown_clock(const clock_settings& settings) : settings_(settings) {}
    countdown_clock(const countdown_clock&) = delete;
    countdown_clock& operator=(const countdown_clock&) = delete;

    /// Runs in the field of `holder`, in place of any earlier run. `after_tick` follows each new
    /// reading.
    void startClock(const clip& holder, handler after_tick);
    /// Runs again from the start, with the same field and handler.
    void resumeClock();
    void stop() const { myTime.stop(); }

    std::chrono::seconds passed() const { return settings_.start - left_; }
    bool has_run_out() const { return left_ == 0s; }

private:
    void show(std::chrono::seconds left);

    const clock_settings settings_;
    std::chrono::seconds left_{};
    timer myTime;
    clip my_time;
};

}  // namespace tamsel
