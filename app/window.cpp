/*
 * Opens SDL's display and copies the painter's changes to it through plain memory surfaces. The
 * member video_ is declared first, so video starts before the window is made and stops after the
 * window, cursor and surface are freed. Each call of show fetches the screen surface, lets Cairo
 * paint into it or into a copy of matching format, and updates only the painted patches. Touch
 * positions go the other way, from window pixels to the stage, by the window's current size.
 */
#include "app/window.hpp"

#include <stdexcept>

namespace tamsel {
namespace {

std::runtime_error no_display() {
    return std::runtime_error(std::string("cannot open the display: ") + SDL_GetError());
}

}  // namespace

window::video_system::video_system() {
    // Left to itself, SDL ends its search on a driver that shows nothing, and Wayland's library
    // complains aloud where it has no runtime folder.
    SDL_SetHint(SDL_HINT_VIDEODRIVER,
                SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
    // Otherwise SDL would also report a touch as mouse events, and the stage would hear it twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Lets the click that gives the window focus count as a click too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw no_display();
    }
    // X11 can show plain memory; going through OpenGL would cost over 100 MiB for nothing.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
        // Must be set before the first SDL_GetWindowSurface, which the window's constructor calls
        // once this member is built.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
}

window::window() {
    SDL_Rect display{};
    SDL_GetDisplayBounds(0, &display);
    window_.reset(SDL_CreateWindow("Tamsel", display.x, display.y, display.w, display.h,
                                   SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_RESIZABLE));
    // Asking for the surface here makes a display that cannot give one fail at the start.
    if (!window_ || !SDL_GetWindowSurface(window_.get())) {
        throw no_display();
    }
    hand_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
    SDL_StopTextInput();  // or a touch display may offer its keyboard
}

void window::enter_full_screen() const {
    SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void window::set_cursor(cursor_look look) {
    // The optional starts empty, so the first call is always a change and reaches SDL; repeats of
    // the same look do not.
    if (std::exchange(cursor_, look) != look) {
        SDL_SetCursor(look == cursor_look::hand ? hand_.get() : SDL_GetDefaultCursor());
        SDL_ShowCursor(look == cursor_look::none ? SDL_DISABLE : SDL_ENABLE);
    }
}

void window::show(const node& root) {
    // Fetched anew for each picture, because SDL invalidates the old surface when the window
    // changes size.
    SDL_Surface* screen = SDL_GetWindowSurface(window_.get());
    SDL_Surface* pixels = screen ? paintable(screen) : nullptr;
    if (!pixels) {
        return;
    }
    // Wraps the SDL pixels without copying them. RGB24 in Cairo and RGB888 in SDL both use 32 bits
    // with the top eight unused.
    const paint::bitmap target(cairo_image_surface_create_for_data(
        static_cast<unsigned char*>(pixels->pixels), CAIRO_FORMAT_RGB24, pixels->w, pixels->h,
        pixels->pitch));

    std::vector<SDL_Rect> patches;
    for (const rect& area : painter_.paint(root, target.get())) {
        SDL_Rect patch{static_cast<int>(area.left), static_cast<int>(area.top),
                       static_cast<int>(area.width()), static_cast<int>(area.height())};
        patches.push_back(patch);
        if (pixels != screen) {
            // SDL writes the clipped area back into the target rectangle, so the source is the
            // separate one kept in the list.
            SDL_BlitSurface(pixels, &patches.back(), screen, &patch);
        }
    }
    if (!patches.empty()) {
        SDL_UpdateWindowSurfaceRects(window_.get(), patches.data(),
                                     static_cast<int>(patches.size()));
    }
}

SDL_Surface* window::paintable(SDL_Surface* screen) {
    if (screen->format->format == SDL_PIXELFORMAT_RGB888) {
        return screen;
    }
    // The copy is kept from picture to picture and made again only when the screen's size differs.
    if (!stand_in_ || stand_in_->w != screen->w || stand_in_->h != screen->h) {
        stand_in_.reset(
            SDL_CreateRGBSurfaceWithFormat(0, screen->w, screen->h, 32, SDL_PIXELFORMAT_RGB888));
    }
    return stand_in_.get();
}

extent window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

point window::to_stage(point pixel) const {
    const auto [width, height] = size();
    return paint::viewport(static_cast<int>(width), static_cast<int>(height)).to_stage(pixel);
}

duration window::pace() const {
    constexpr int usual_rate = 60;
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
    // The rate is 0 where the display does not tell it or the query fails, and then 60 is used. A
    // rate of 50 gives 20 ms.
    return duration(1s) / (mode.refresh_rate > 0 ? mode.refresh_rate : usual_rate);
}

}  // namespace tamsel
