// The full-screen window: it shows the stage's pictures and knows where on the stage a touch lies.
#pragma once

#include <SDL.h>

#include "platform/paint/painter.hpp"
#include "platform/stage/time.hpp"

namespace tamsel {

enum class cursor_look { none, arrow, hand };

class window {
public:
    /// Throws if there is no display.
    window();

    void enter_full_screen() const;
    void set_cursor(cursor_look look);
    /// Puts on the screen whatever has changed.
    void show(const node& root);
    /// The screen has lost its pixels, or its size.
    void refresh() { painter_.forget_screen(); }

    extent size() const;
    point to_stage(point pixel) const;
    /// The time from one of the display's pictures to the next.
    duration pace() const;

private:
    struct video_system {
        video_system();
        video_system(const video_system&) = delete;
        video_system& operator=(const video_system&) = delete;
        ~video_system() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    /// The window's own pixels where Cairo can paint them, otherwise a copy in Cairo's format.
    SDL_Surface* paintable(SDL_Surface* screen);

    video_system video_;
    handle<SDL_Window, SDL_DestroyWindow> window_;
    handle<SDL_Cursor, SDL_FreeCursor> hand_;
    handle<SDL_Surface, SDL_FreeSurface> stand_in_;
    std::optional<cursor_look> cursor_;
    paint::painter painter_;
};

}  // namespace tamsel
