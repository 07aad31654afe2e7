/*
 * Keeps cued sounds apart from playing ones. `finish_turn` moves entries from the first list to
 * the second as it hands them to the output. Whatever is stopped goes through `stop_where`, which
 * keeps the output and the playing list in step.
 */
#include "platform/stage/sound_desk.hpp"

namespace tamsel {
namespace {

/// A device starts a little after it is told to; it must not lose the end of a sound for that.
constexpr duration device_delay = 500ms;

}  // namespace

template <typename Predicate>
void sound_desk::stop_where(Predicate chosen) {
    // The predicate is asked twice about each entry, so it must answer the same both times.
    for (const entry& each : playing_) {
        if (chosen(each)) {
            output_.stop(each.id);
        }
    }
    std::erase_if(playing_, chosen);
}

void sound_desk::cue(const content_unit& unit, std::shared_ptr<const content::sound> sound) {
    cued_.push_back({&unit, std::move(sound), ++last_id_});
}

void sound_desk::finish_turn() {
    // A 2 s sound started at 1 s ends at 3 s but is stopped and dropped only from 3.5 s on.
    stop_where([this](const entry& each) { return each.end + device_delay <= now_; });
    for (entry& next : cued_) {
        if (next.sound->voice) {
            // One voice at a time: of two cued in one turn, only the later goes on.
            stop_where([](const entry& each) { return each.sound->voice; });
        }
        next.end = now_ + std::chrono::milliseconds(next.sound->milliseconds);
        output_.play(next.id, next.sound);
        playing_.push_back(std::move(next));
    }
    cued_.clear();
}

void sound_desk::stop_all() {
    stop_where([](const entry&) { return true; });
}

void sound_desk::silence(const content_unit& unit) {
    const auto of_unit = [&unit](const entry& each) { return each.unit == &unit; };
    stop_where(of_unit);
    std::erase_if(cued_, of_unit);
}

void sound_desk::set_transform(sound_transform setting) {
    setting_ = setting;
    output_.set_transform(setting);
}

std::optional<std::string_view> sound_desk::voice() const {
    for (const entry& each : playing_) {
        // Entries outlast their end by the device delay, so being listed is not enough.
        if (each.sound->voice && now_ < each.end) {
            return each.sound->words;
        }
    }
    return std::nullopt;
}

}  // namespace tamsel
