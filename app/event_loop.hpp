// The running app: it hands the clock's time and the display's input to the stage, shows the
// result, and sleeps until there is something to do.
#pragma once

#include <chrono>
#include <filesystem>

#include "app/window.hpp"
#include "platform/sound/mixer.hpp"
#include "platform/stage/stage.hpp"

namespace tamsel {

/// How far the stage moves on when `slept` has passed and its next work was due after `planned`.
/// It catches up on a short delay, so that clocks never drift, but not on a long stall.
duration time_to_pass(duration slept, std::optional<duration> planned);

class event_loop final : private host {
public:
    /// Throws if there is no display or the launcher does not load.
    explicit event_loop(const std::filesystem::path& content_folder);

    /// Shows a picture, then waits for input or the stage's next work and does it. False once the
    /// app is to quit.
    bool run_once();
    const stage& world() const { return stage_; }

private:
    using clock = std::chrono::steady_clock;

    void enter_full_screen() override { window_.enter_full_screen(); }
    void trace(std::string_view line) override;
    void fault(std::string_view /*line*/) override {}

    void handle_event(const SDL_Event& happened);
    void handle_finger(const SDL_TouchFingerEvent& finger);
    void handle_window(const SDL_WindowEvent& change);
    point mouse_at(int x, int y);

    behaviour_registry behaviours_;
    window window_;
    sound::mixer mixer_;
    stage stage_;
    /// The moment of the clock that the stage has reached.
    clock::time_point reached_;
    bool mouse_in_use_ = false;
};

}  // namespace tamsel
