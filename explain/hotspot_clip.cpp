/*
 * Holds a clip on its first frame and, at a tap on its button, moves it to the frame with the
 * explanation. The table gives each symbol its button, that frame, and whether the sound is
 * stopped as well. No handler here leads back to the first frame.
 */
#include "explain/hotspot_clip.hpp"

#include <array>

#include "shell/hover_button.hpp"

namespace tamsel {
namespace {

struct hotspot_member {
    std::string_view unit;
    std::string_view symbol;
    std::string_view button;
    int explanation_frame = 3;
    bool stops_sound = true;
};

constexpr auto members = std::to_array<hotspot_member>({
    {.unit = "Pat1_S2", .symbol = "Symbol10_58", .button = "btn_doshok"},
    {.unit = "Pat1_S2", .symbol = "Symbol11_62", .button = "btn_sthan4", .explanation_frame = 4},
    {.unit = "Pat1_S2", .symbol = "Symbol7_10", .button = "btn_akok"},
    {.unit = "Pat1_S2", .symbol = "Symbol7a_14", .button = "btn_akok", .stops_sound = false},
    {.unit = "Pat1_S2", .symbol = "Symbol9_12", .button = "btn_shtan9", .stops_sound = false},
    {.unit = "Pat1_S3", .symbol = "Symbol9a_8", .button = "btn_shtan9"},
});

class hotspot_clip final : public behaviour {
public:
    hotspot_clip(const binding& bound, const hotspot_member& member)
        : behaviour(bound), member_(member) {}

    void enter_frame(int frame) override {
        // The tap moves the clip on to frame 3 or 4, where the wiring must not be done a second
        // time.
        if (frame != 1) {
            return;
        }
        self.stop();
        const clip button = self.child(member_.button);
        wire_button(button, [this] { open(); });
        // The handlers outlive this call, so they take the local `button` by value.
        button.on(event::roll_over, [button] { button.go_and_stop("over"); });
        button.on(event::roll_out, [button] { button.go_and_stop(1); });
    }

private:
    void open() const {
        self.go_and_stop(member_.explanation_frame);
        if (member_.stops_sound) {
            app.stop_all_sound();
        }
    }

    const hotspot_member& member_;
};

}  // namespace

void bind_hotspots(behaviour_registry& registry) {
    for (const hotspot_member& member : members) {
        registry.bind<hotspot_clip>(member.unit, member.symbol, member);
    }
}

}  // namespace tamsel
