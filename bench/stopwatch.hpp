// Times every picture of a learner's visit: the stage's work and the painting together.
#pragma once

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "tests/support/learner.hpp"

namespace tamsel {

struct picture_time {
    double milliseconds;
    std::string unit;
    /// Whether the picture answers a gesture; otherwise it is a frame of an animation.
    bool after_gesture;
    bool shows_new_unit;
};

class stopwatch {
public:
    /// From now on every gesture of the learner gets a picture, and so does every moment at which
    /// the app would wake on a display of 60 Hz.
    stopwatch(learner& child, int width, int height)
        : child_(child), width_(width), height_(height) {
        child.run.repaint(width, height);
        child.pass_time = [this](duration time) { pass(time); };
        restart();
    }

    /// Forgets the pictures so far.
    void restart() {
        pictures_.clear();
        since_ = clock::now();
    }

    const std::vector<picture_time>& pictures() const { return pictures_; }

private:
    using clock = std::chrono::steady_clock;

    // A gesture has been handled by the time it gets here, so its time runs from the picture
    // before.
    void pass(duration time) {
        constexpr duration refresh = duration(1s) / 60;
        if (time == 0s) {
            take_picture(time);
        }
        while (time > 0s) {
            const duration planned = child_.run.world().time_to_next_work().value_or(time);
            const duration slept = std::min(time, planned == 0s ? refresh : planned);
            since_ = clock::now();
            take_picture(slept);
            time -= slept;
        }
    }

    void take_picture(duration elapsed) {
        child_.run.world().advance(elapsed);
        const bool painted = !child_.run.repaint(width_, height_).empty();
        const std::chrono::duration<double, std::milli> taken = clock::now() - since_;
        if (painted) {
            const auto before = std::exchange(units_, child_.units());
            pictures_.push_back({taken.count(), units_.back(), elapsed == 0s, before != units_});
        }
        since_ = clock::now();
    }

    learner& child_;
    int width_;
    int height_;
    clock::time_point since_;
    std::vector<std::string> units_ = child_.units();
    std::vector<picture_time> pictures_;
};

}  // namespace tamsel
