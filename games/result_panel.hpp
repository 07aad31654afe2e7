// The panel `timeOver`, in which a play ends: it stops the clock, shows how the play went, and
// offers to play again.
#pragma once

#include "games/countdown_clock.hpp"
#include "games/score.hpp"

namespace tamsel {

/// Each is the panel's frame for it.
enum class verdict { ordinary = 1, full_marks = 2 };

inline verdict verdict_on(const score& reached) {
    return reached.is_full() ? verdict::full_marks : verdict::ordinary;
}

class result_panel {
public:
    explicit result_panel(const countdown_clock& clock) : clock_(clock) {}

    /// Takes the panel that `holder` has on its present frame, and hides it.
    void set_up(const clip& holder, handler play_again_click);

    void showResult(verdict reached) const;
    /// For a panel that also shows the score, in `finalScore`.
    void showResult(const score& reached) const;
    void hideResult() const;
    /// Gives the panel its look and puts it on top, without bringing it into view.
    void prepare(verdict reached) const;

private:
    const countdown_clock& clock_;
    clip timeOver;
};

}  // namespace tamsel
