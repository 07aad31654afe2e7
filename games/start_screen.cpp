/*
 * Stops the game on its present frame and wires the start button, whose tap plays on from frame 2
 * and silences all sound.
 */
#include "games/start_screen.hpp"

#include "shell/hover_button.hpp"

namespace tamsel {

void set_up_start_screen(const clip& game, const clip& Start_btn, application& app) {
    game.stop();
    app.activate(tween_plugin_set);
    app.request_full_screen();
    const auto Start_btn_click = [game, &app] {
        game.go_and_play(2);
        app.stop_all_sound();
    };
    wire_hover_button(Start_btn, {"start_over", "start_out"}, Start_btn_click);
}

}  // namespace tamsel
