// The curves of tweens and keyframes: each gives the share of the way covered after the share `t`
// of the time.
#pragma once

namespace tamsel {

using easing = double (*)(double t);

namespace ease {

constexpr double linear(double t) {
    return t;
}

constexpr double quad_in(double t) {
    return t * t;
}

constexpr double quad_out(double t) {
    return 1 - quad_in(1 - t);
}

constexpr double in_out(double t) {
    return t * t * (3 - 2 * t);
}

constexpr double cubic_out(double t) {
    return 1 - (1 - t) * (1 - t) * (1 - t);
}

/// Overshoots by a tenth and comes back.
constexpr double back_out(double t) {
    constexpr double pull = 1.7;
    const double left = 1 - t;
    return 1 - left * left * ((pull + 1) * left - pull);
}

/// Falls to the end and rebounds three times, each time half as long and a quarter as high.
constexpr double bounce_out(double t) {
    double time = t * 2.75;  // in falls: one fall, then rebounds of 1, 1/2 and 1/4
    if (time < 1) {
        return time * time;
    }
    time -= 1;
    double length = 1;
    while (time > length && length > 0.25) {
        time -= length;
        length /= 2;
    }
    return 1 - time * (length - time);
}

}  // namespace ease
}  // namespace tamsel
