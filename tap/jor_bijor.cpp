/*
 * Lets the opening play until frame 24, then stops, hides every mark and wires the groups as
 * buttons. A press fades in the marks listed for that group and plays its feedback clip. No answer
 * is recorded, so pressing a group again simply runs the same steps.
 */
#include "tap/jor_bijor.hpp"

#include <vector>

#include "shell/feedback_clip.hpp"
#include "shell/hover_button.hpp"

namespace tamsel {
namespace {

struct marked_item {
    std::string_view name;
    std::vector<std::string_view> marks;
    std::string_view feedback;
};

constexpr int ready_frame = 24;
constexpr duration fade_time = 500ms;

class jor_bijor final : public behaviour {
public:
    jor_bijor(const binding& bound, const std::vector<marked_item>& items)
        : behaviour(bound), items_(items) {}

    void enter_frame(int frame) override {
        if (frame != ready_frame) {
            return;
        }
        self.stop();
        app.activate(tween_plugin_set);
        for (const marked_item& item : items_) {
            for (const std::string_view mark : item.marks) {
                // A press fades to full opacity, so a mark has to start from 0 for the fade to
                // reveal it.
                self.child(mark).set_opacity(0);
            }
            wire_button(
                self.child(item.name), [this, &item] { Down1(item); }, event::press);
        }
    }

private:
    void Down1(const marked_item& item) const {
        for (const std::string_view mark : item.marks) {
            self.child(mark).tween({.opacity = 1}, fade_time, ease::cubic_out);
        }
        self.child(item.feedback).go_and_play(feedback_clip::shown);
        app.stop_all_sound();
    }

    const std::vector<marked_item>& items_;
};

}  // namespace

void bind_jor_bijor(behaviour_registry& registry) {
    // Pressing `jor2` fades in `rightans` and `right1` and plays `Right_MC`; pressing `bijor`
    // fades in `wrong1` alone and plays `Wrong_MC`.
    const std::vector<marked_item> items{
        {.name = "jor2", .marks = {"rightans", "right1"}, .feedback = "Right_MC"},
        {.name = "jor1", .marks = {"rightans1", "right2"}, .feedback = "Right_MC"},
        {.name = "bijor1", .marks = {"wrong2"}, .feedback = "Wrong_MC"},
        {.name = "bijor", .marks = {"wrong1"}, .feedback = "Wrong_MC"},
    };
    registry.bind<jor_bijor>("Pat4_S2", root_symbol, items);
}

}  // namespace tamsel
