/*
 * Runs the lesson menu by frame number: frame 1 wires the menu, and a lesson's own frame stops the
 * timeline, loads the deck and wires its home button. A tap on a lesson only starts the timeline
 * at that lesson's label; loading waits until the frame is entered. Home returns to the menu and
 * unloads through the loader that the lesson's frame stored.
 */
#include "shell/launcher.hpp"

#include <array>

#include "shell/content_file.hpp"
#include "shell/hover_button.hpp"

namespace tamsel {
namespace {

/// The frames of the states of lessons 1 to 7.
constexpr std::array lesson_frames{10, 21, 31, 41, 54, 67, 77};
constexpr int lesson_count = lesson_frames.size();

constexpr int sound_on_icon = 1;
constexpr int muted_icon = 2;

class launcher final : public behaviour {
public:
    using behaviour::behaviour;

    void enter_frame(int frame) override {
        if (frame == 1) {
            start_up();
        }
        for (int lesson = 1; lesson <= lesson_count; ++lesson) {
            // Lesson 3 has row 2, so it shows on frame 31.
            if (frame == lesson_frames[row_of(lesson)]) {
                show_lesson(lesson);
            }
        }
    }

private:
    static std::size_t row_of(int lesson) { return static_cast<std::size_t>(lesson - 1); }

    void start_up() {
        wire_touch_button(self.child("exit_Btn"), {"cbOver", "cbOut"}, [this] { app.quit(); });
        wire_button(
            self.child("sb"), [this] { toggleMuteBtn1(); }, event::touch_end);
        app.activate(tween_plugin_set);
        app.request_full_screen();
        app.set_input_mode(input_mode::touch_points);
        self.stop();
        for (int lesson = 1; lesson <= lesson_count; ++lesson) {
            wire_touch_button(self.child(numbered("btn_pat", lesson)), {"btnOver", "btnOut"},
                              [this, lesson] { btn_click(lesson); });
        }
    }

    void btn_click(int lesson) {
        self.go_and_play(numbered("pat", lesson));
        app.stop_all_sound();
    }

    void show_lesson(int lesson) {
        self.stop();
        const std::string deck = numbered("Pat", lesson);
        // Lesson 2 loads "Pat2/Tamsel_Pat2" into loader_P2. The loader is kept by lesson, so that
        // home can unload it.
        loader_main_pat[row_of(lesson)] =
            self.child(numbered("loader_P", lesson)).load(deck + "/" + content_file(deck));
        // Home buttons are numbered one ahead of the lessons: lesson 1 has home_Btn_2.
        wire_hover_button(self.child(numbered("home_Btn_", lesson + 1)), {"homOver", "homOut"},
                          [this, lesson] { indexBtn_click(lesson); });
    }

    void indexBtn_click(int lesson) {
        self.go_and_stop("manu");
        app.stop_all_sound();
        loader_main_pat[row_of(lesson)].unload();
    }

    void toggleMuteBtn1() {
        // Flipped first, since the volume and the icon both follow the new state: the first tap
        // gives volume 0 and icon frame 2.
        Mute1 = !Mute1;
        setMute1(Mute1 ? 0 : 1);
        self.child("sb").child("sb_icon").go_and_stop(Mute1 ? muted_icon : sound_on_icon);
    }

    void setMute1(double volume) {
        sTransform1.volume = volume;
        app.set_sound_transform(sTransform1);
    }

    bool Mute1 = false;
    sound_transform sTransform1;
    std::array<loader, lesson_count> loader_main_pat;
};

}  // namespace

void bind_launcher(behaviour_registry& registry) {
    registry.bind<launcher>(launcher_unit, root_symbol);
}

}  // namespace tamsel
