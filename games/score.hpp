// The score of a timed game, shown in the text field `my_score`. It moves by a fixed step for each
// answer, and never falls below 0.
#pragma once

#include <algorithm>

#include "platform/stage/clip.hpp"

namespace tamsel {

struct score_settings {
    int step;
    int full_marks;
};

class score {
public:
    explicit score(const score_settings& settings) : settings_(settings) {}

    /// Begins at 0, in the field of `holder`.
    void start(const clip& holder) {
        my_score = holder.child("my_score");
        show(0);
    }
    void count_right() { show(myScore + settings_.step); }
    void count_wrong() { show(std::max(0, myScore - settings_.step)); }

    bool is_full() const { return myScore == settings_.full_marks; }
    std::string digits() const { return std::to_string(myScore); }

private:
    void show(int points) {
        myScore = points;
        my_score.set_text(digits());
    }

    const score_settings settings_;
    int myScore = 0;
    clip my_score;
};

}  // namespace tamsel
