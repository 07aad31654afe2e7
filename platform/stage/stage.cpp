/*
 * Drives the parts of the stage on one clock, `now_`, which the playlist, timers, tweens and
 * sounds read by reference. `advance` steps it from one due moment to the next and at each runs
 * frames, then timers, then arrivals. Each input, timer tick and arrival closes with
 * `finish_turn`, which starts cued sounds and lets go of what has ended.
 */
#include "platform/stage/stage.hpp"

#include "platform/stage/content_unit.hpp"

namespace tamsel {

stage::stage(std::filesystem::path content_folder, const behaviour_registry& behaviours,
             host& owner, speaker& output)
    : behaviours_(behaviours),
      host_(owner),
      library_(std::move(content_folder)),
      sounds_(output, now_) {}

stage::~stage() {
    sounds_.stop_all();
}

bool stage::start(std::string_view file) {
    start_unit_ = std::make_shared<content_unit>(*this, nullptr, file, std::weak_ptr<node>());
    await(start_unit_);
    // Loads the unit before `start` returns, along with whatever is put in the queue meanwhile.
    admit_units();
    return root() != nullptr;
}

node* stage::root() const {
    return start_unit_ ? start_unit_->root() : nullptr;
}

void stage::advance(duration elapsed) {
    const duration end = now_ + elapsed;
    admit_units();
    // Scripts may change what is due, so it is asked again after each step. If 100 ms pass from 0
    // with a clip at 25 frames a second, frames are entered at 40 and 80 ms, then the clock goes
    // on to 100.
    for (auto due = next_due(); due && *due <= end; due = next_due()) {
        move_clock_to(*due);
        playing_.advance();
        finish_turn();
        while (timers_.fire_next()) {
            finish_turn();
        }
        admit_units();
    }
    move_clock_to(end);
    input_.refresh();
    finish_turn();
}

std::optional<duration> stage::time_to_next_work() const {
    if (tweens_.running() || !awaited_.empty()) {
        return duration::zero();
    }
    const auto due = next_due();
    return due ? std::optional(*due - now_) : std::nullopt;
}

void stage::finger_down(finger_id finger, point place) {
    input_.down(finger, place);
    finish_turn();
}

void stage::finger_move(finger_id finger, point place) {
    input_.move(finger, place);
    finish_turn();
}

void stage::finger_up(finger_id finger, point place) {
    input_.up(finger, place);
    finish_turn();
}

void stage::lose_focus() {
    input_.cancel();
    finish_turn();
}

std::optional<duration> stage::next_due() const {
    return earlier(playing_.next_due(), timers_.next_due());
}

void stage::move_clock_to(duration moment) {
    now_ = moment;
    // Tweens follow the clock at once, so the scripts of frames and timers that run next see
    // values of the same moment.
    tweens_.update();
}

void stage::admit_units() {
    while (!awaited_.empty()) {
        // The queue does not keep a unit alive; one that was let go before its arrival is skipped.
        const auto unit = awaited_.front().lock();
        awaited_.pop_front();
        if (unit) {
            unit->arrive(library_);
            finish_turn();
        }
    }
}

void stage::finish_turn() {
    sounds_.finish_turn();
    ended_.clear();
}

}  // namespace tamsel
