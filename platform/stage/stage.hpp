// The display layer's centre: it plays the tree of content units. It has no clock, window or
// device of its own. Time and input are handed to it, and each piece of work is one turn.
#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/format/library.hpp"
#include "platform/stage/behaviour.hpp"
#include "platform/stage/host.hpp"
#include "platform/stage/pointer_input.hpp"
#include "platform/stage/sound_desk.hpp"
#include "platform/stage/timeline.hpp"
#include "platform/stage/tween_list.hpp"

namespace tamsel {

class content_unit;

class stage final : public application {
public:
    stage(std::filesystem::path content_folder, const behaviour_registry& behaviours, host& owner,
          speaker& output);
    stage(const stage&) = delete;
    stage& operator=(const stage&) = delete;
    ~stage() override;

    // For whoever runs the stage

    /// Shows the unit from which all others descend; false if its file does not load.
    [[nodiscard]] bool start(std::string_view file);
    /// Lets time pass, and requested units arrive. Call it before every picture.
    void advance(duration elapsed);
    /// How long until `advance` has something to do: zero while a tween runs, nothing at rest.
    std::optional<duration> time_to_next_work() const;

    void finger_down(finger_id finger, point place);
    void finger_move(finger_id finger, point place);
    void finger_up(finger_id finger, point place);
    void lose_focus();

    node* root() const;
    const content_unit* start_unit() const { return start_unit_.get(); }
    const pointer_input& input() const { return input_; }
    const sound_desk& sounds() const { return sounds_; }
    bool quit_requested() const { return quit_requested_; }

    // For behaviours

    void stop_all_sound() override { sounds_.stop_all(); }
    void set_sound_transform(sound_transform setting) override { sounds_.set_transform(setting); }
    void activate(std::span<const tween_plugin> plugins) override { tweens_.activate(plugins); }
    void request_full_screen() override { host_.enter_full_screen(); }
    void set_input_mode(input_mode mode) override { input_.set_mode(mode); }
    void trace(std::string_view line) override { host_.trace(line); }
    void quit() override { quit_requested_ = true; }

    // For the stage's own parts

    const behaviour_registry& behaviours() const { return behaviours_; }
    playlist& playing() { return playing_; }
    pointer_input& input() { return input_; }
    sound_desk& sounds() { return sounds_; }
    timer_list& timers() { return timers_; }
    tween_list& tweens() { return tweens_; }
    std::uint64_t next_serial() { return ++last_serial_; }
    void fault(std::string_view line) { host_.fault(line); }
    void await(std::weak_ptr<content_unit> requested) { awaited_.push_back(std::move(requested)); }
    /// A handler may end its own clip or unit, so what ends is destroyed only after the turn.
    void keep_for_turn(std::shared_ptr<void> ended) { ended_.push_back(std::move(ended)); }

private:
    std::optional<duration> next_due() const;
    void move_clock_to(duration moment);
    void admit_units();
    void finish_turn();

    const behaviour_registry& behaviours_;
    host& host_;
    content::library library_;
    duration now_{};
    playlist playing_{now_};
    timer_list timers_{now_};
    tween_list tweens_{now_};
    sound_desk sounds_;
    pointer_input input_{*this};
    std::shared_ptr<content_unit> start_unit_;
    std::deque<std::weak_ptr<content_unit>> awaited_;
    std::vector<std::shared_ptr<void>> ended_;
    std::uint64_t last_serial_ = 0;
    bool quit_requested_ = false;
};

}  // namespace tamsel
