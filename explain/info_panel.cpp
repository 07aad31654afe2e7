/*
 * Brings a body of text in at a tap on the handle and sends it away at a tap on the cross inside
 * it. `open` and `cross_btn_click` are a pair: both branch on the table's form, which decides
 * between tweening the position and tweening the fade. No open or closed state is kept, so each
 * tap simply starts a tween towards its own end.
 */
#include "explain/info_panel.hpp"

#include <array>

#include "shell/hover_button.hpp"

namespace tamsel {
namespace {

enum class form {
    slide,
    /// Slides, and shows its cross only from a tap on the handle to a tap on the cross.
    hidden_cross,
    /// Stays in its place, and leaves the sound playing when it closes.
    fade,
};

struct info_panel_member {
    std::string_view unit;
    std::string_view symbol;
    std::string_view handle;
    form moves;
    point open{};
    point closed{0, 47.05};
};

constexpr std::string_view LO_movBtn = "LO_movBtn";
constexpr std::string_view TG_movBtn = "TG_movBtn";

// The y grows downwards: "LO_mov_11" opens from the default 47.05 to -145, which is 192.05 up.
// Only "mnj_19" gives a closed place of its own, and the fade form uses neither point.
constexpr auto members = std::to_array<info_panel_member>({
    {"Pat1_S1", "ALO_movaa_29", LO_movBtn, form::fade},
    {"Pat1_S1", "LO_mov_11", LO_movBtn, form::slide, {0, -145}},
    {"Pat1_S1", "mnj_19", TG_movBtn, form::hidden_cross, {30, -373}, {30, 23}},
    {"Pat1_S6", "TG_mov_5", TG_movBtn, form::hidden_cross, {0, -208}},
    {"Pat2_S1", "LO_mov_8", LO_movBtn, form::slide, {0, -166}},
    {"Pat3_intro", "TG_mov_13", TG_movBtn, form::hidden_cross, {0, -337.95}},
    {"Pat3_S1", "LO_mov_26", LO_movBtn, form::slide, {0, -267.2}},
    {"Pat3_S4", "LO_mov_10", LO_movBtn, form::slide, {0, -355.95}},
    {"Pat3_S10", "TG_mov_18", TG_movBtn, form::hidden_cross, {0, -151}},
    {"Pat3_S15", "TG_mov_10", TG_movBtn, form::hidden_cross, {0, -214.95}},
    {"Pat4_intro", "TG_mov_16", TG_movBtn, form::slide, {0, -286.95}},
    {"Pat4_S1", "LO_mov_8", LO_movBtn, form::slide, {0, -163}},
    {"Pat4_S2", "LO_mov_7", LO_movBtn, form::slide, {0, -164}},
    {"Pat4_S6", "TG_mov_12", TG_movBtn, form::slide, {0, -152}},
    {"Pat5_intro", "TG_mov_4", TG_movBtn, form::slide, {0, -283.95}},
    {"Pat6_intro", "TG_mov_1", TG_movBtn, form::slide, {0, -276.95}},
    {"Pat7_S1", "LO_mov_42", LO_movBtn, form::slide, {0, -425.95}},
});

constexpr duration move_time = 1s;

class info_panel final : public behaviour {
public:
    info_panel(const binding& bound, const info_panel_member& member)
        : behaviour(bound), member_(member) {}

    // The frame is not tested, so it is the stop that keeps the clip from running on into further
    // frames and being wired again.
    void enter_frame(int /*frame*/) override {
        self.stop();
        app.activate(tween_plugin_set);
        Text_mov = self.child("Text_mov");
        cross_btn = Text_mov.child("cross_btn");
        show_cross(false);
        // A fading body is sent out of view by a quick tween. The sliding forms are not moved here
        // and start where the content puts them.
        if (member_.moves == form::fade) {
            Text_mov.tween({.fade = 0}, 200ms);
        }
        wire_hover_button(self.child(member_.handle), {"btn_Over", "btn_Out"}, [this] { open(); });
        wire_hover_button(cross_btn, {"cross_in", "cross_out"}, [this] { cross_btn_click(); });
    }

private:
    void open() const {
        if (member_.moves == form::fade) {
            Text_mov.tween({.fade = 1}, move_time);
            return;
        }
        Text_mov.tween({.position = member_.open}, move_time);
        show_cross(true);
    }

    void cross_btn_click() const {
        if (member_.moves == form::fade) {
            Text_mov.tween({.fade = 0}, move_time);
            return;
        }
        Text_mov.tween({.position = member_.closed}, move_time);
        show_cross(false);
        // Reached by the sliding forms alone, since the fade form has returned above.
        app.stop_all_sound();
    }

    void show_cross(bool shown) const {
        // For the other forms this does nothing, so callers need not test for a cross that hides.
        if (member_.moves == form::hidden_cross) {
            cross_btn.set_visible(shown);
        }
    }

    const info_panel_member& member_;
    clip Text_mov;
    clip cross_btn;
};

}  // namespace

void bind_info_panels(behaviour_registry& registry) {
    for (const info_panel_member& member : members) {
        registry.bind<info_panel>(member.unit, member.symbol, member);
    }
}

}  // namespace tamsel
