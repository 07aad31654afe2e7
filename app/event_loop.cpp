/*
 * Drives the stage in turns of run_once: paint, sleep, pass the slept time, handle the queued
 * events, and report whether to go on. The time in reached_ links one turn to the next, so the
 * time spent painting also counts as passed. Input from fingers and mouse is turned into stage
 * positions and given to the same three finger calls of the stage. The flag mouse_in_use_
 * remembers which of the two came last, and the next turn sets the cursor by it.
 */
#include "app/event_loop.hpp"

#include <iostream>

#include "app/course.hpp"

namespace tamsel {
namespace {

constexpr duration longest_delay = 1s;

std::runtime_error no_launcher(const std::filesystem::path& content_folder) {
    return std::runtime_error(
        "cannot read the launcher " +
        (content_folder / start_file()).concat(content::file_extension).string());
}

/// Asked first, so that a broken installation fails before any window or sound device opens.
behaviour_registry behaviours_for(const std::filesystem::path& content_folder) {
    if (!content::library(content_folder).read(start_file())) {
        throw no_launcher(content_folder);
    }
    return course_behaviours();
}

}  // namespace

// With 16 ms planned, a sleep of 40 ms passes as 40 ms, but one of 3 s, more than a second late,
// passes as 16 ms. With nothing planned there is no lateness to measure, and the whole sleep
// passes.
duration time_to_pass(duration slept, std::optional<duration> planned) {
    return planned && slept > *planned + longest_delay ? *planned : slept;
}

// Members are built in the order of their declaration, so the launcher is checked before window_
// exists, and the mixer is ready before the stage receives it.
event_loop::event_loop(const std::filesystem::path& content_folder)
    : behaviours_(behaviours_for(content_folder)),
      stage_(content_folder, behaviours_, *this, mixer_),
      reached_(clock::now()) {
    if (!stage_.start(start_file())) {
        throw no_launcher(content_folder);
    }
}

bool event_loop::run_once() {
    window_.show(*stage_.root());
    window_.set_cursor(!mouse_in_use_                      ? cursor_look::none
                       : stage_.input().over_hand_cursor() ? cursor_look::hand
                                                           : cursor_look::arrow);

    auto planned = stage_.time_to_next_work();
    // Zero means that work is due at once, so the wait is one display picture instead of a busy
    // loop.
    if (planned == duration::zero()) {
        planned = window_.pace();
    }
    if (planned) {
        // Counts from reached_, so painting time is taken off the wait. Rounding up keeps the loop
        // from waking just before the work is due: 13.4 ms left becomes 14. If painting overran,
        // the wait is 0.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(reached_ + *planned - clock::now());
        // The null pointer leaves the event in the queue, where the polling loop below finds it.
        SDL_WaitEventTimeout(nullptr, std::max(0, static_cast<int>(left.count())));
    } else {
        SDL_WaitEvent(nullptr);
    }

    const clock::time_point before = std::exchange(reached_, clock::now());
    // Time passes before the input is handled, so a gesture meets the stage as it stands now and
    // not as it stood before the sleep.
    stage_.advance(time_to_pass(reached_ - before, planned));
    for (SDL_Event happened; SDL_PollEvent(&happened) != 0;) {
        handle_event(happened);
    }
    // Gives the stage a turn after the input, with no time passed, before the next picture is
    // shown.
    stage_.advance({});
    return !stage_.quit_requested();
}

void event_loop::trace(std::string_view line) {
    std::cerr << line << '\n';
}

void event_loop::handle_event(const SDL_Event& happened) {
    switch (happened.type) {
        case SDL_QUIT:
            stage_.quit();
            break;
        case SDL_WINDOWEVENT:
            handle_window(happened.window);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            handle_finger(happened.tfinger);
            break;
        case SDL_MOUSEMOTION:
            // A window that opens hears where the cursor lies, even on a machine with no mouse.
            if (const auto& motion = happened.motion; motion.xrel != 0 || motion.yrel != 0) {
                stage_.finger_move(mouse_finger, mouse_at(motion.x, motion.y));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (const auto& click = happened.button; click.button == SDL_BUTTON_LEFT) {
                const point place = mouse_at(click.x, click.y);
                click.state == SDL_PRESSED ? stage_.finger_down(mouse_finger, place)
                                           : stage_.finger_up(mouse_finger, place);
            }
            break;
        default:
            break;
    }
}

void event_loop::handle_finger(const SDL_TouchFingerEvent& finger) {
    mouse_in_use_ = false;
    const extent size = window_.size();
    // SDL gives finger positions as fractions of the window, so 0.5 across a width of 1920 is
    // pixel 960.
    const point place = window_.to_stage({finger.x * size.width, finger.y * size.height});
    if (finger.type == SDL_FINGERDOWN) {
        stage_.finger_down(finger.fingerId, place);
    } else if (finger.type == SDL_FINGERMOTION) {
        stage_.finger_move(finger.fingerId, place);
    } else {
        stage_.finger_up(finger.fingerId, place);
    }
}

void event_loop::handle_window(const SDL_WindowEvent& change) {
    if (change.event == SDL_WINDOWEVENT_EXPOSED || change.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        window_.refresh();
    } else if (change.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        stage_.lose_focus();
    }
}

// Also marks the mouse as in use, which brings the cursor back after a touch has hidden it. The
// added half aims at the middle of the pixel.
point event_loop::mouse_at(int x, int y) {
    mouse_in_use_ = true;
    return window_.to_stage({x + 0.5, y + 0.5});
}

}  // namespace tamsel
