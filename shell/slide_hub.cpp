/*
 * Steps through sub-slides that are content units of their own, named after the hub with a letter
 * added. Each hub is a row of data: a step table and whether to activate the plugins when its
 * first step is entered. Entering a step puts a new loader in the entry for that step, and a label
 * hub unloads through the same entry when the step is left.
 */
#include "shell/slide_hub.hpp"

#include "shell/content_file.hpp"
#include "shell/stepping_timeline.hpp"

namespace tamsel {
namespace {

struct hub_member {
    std::string_view unit;
    step_table table;
    bool activates_plugins = false;
};

class slide_hub : public stepping_timeline {
public:
    slide_hub(const binding& bound, const hub_member& member)
        : stepping_timeline(bound, member.table),
          loaders(member.table.steps.size()),
          member_(member) {}

protected:
    std::vector<loader> loaders;

private:
    void set_up() override {
        if (member_.activates_plugins) {
            app.activate(tween_plugin_set);
        }
    }

    void begin_step(std::size_t index) override {
        // Step 2 gives C, so Pat2_S3 loads "Tamsel_Pat2_S3C" into my_loadar_3. Letters run out
        // after 26 steps; the longest table here has 8.
        const char letter = static_cast<char>('A' + index);
        const clip placeholder = self.child(numbered("my_loadar_", static_cast<int>(index) + 1));
        loaders[index] = placeholder.load(content_file(member_.unit) + letter);
    }

    const hub_member& member_;
};

using frame_hub = slide_hub;

class label_hub final : public slide_hub {
public:
    using slide_hub::slide_hub;

private:
    // Reload does not come through here, so the step it leaves keeps its loader.
    void leave_step(std::size_t index) override { loaders[index].unload(); }
};

std::vector<hub_member> frame_hubs() {
    const auto table = [](int count, std::optional<hover_labels> next_hover) {
        // These steps have no labels, so the base class moves by frame number, and a tap on a
        // faint button still silences the sound.
        return step_table{.steps = frame_steps(count, {disabled_look::faint, disabled_look::faint}),
                          .next = {"nxt_btn", next_hover},
                          .reload = std::nullopt};
    };
    return {
        {"Pat1_S6", table(5, next_labels)},
        {"Pat1_S7", table(5, next_labels)},
        {"Pat5_S1", table(6, std::nullopt)},
    };
}

std::vector<hub_member> label_hubs() {
    const step_table two_boards{
        labelled_steps("Slide_", {1, 11}, {disabled_look::dimmed, disabled_look::dimmed})};
    // Where an end look is not given, the button is hidden at that end. The transparent next on
    // the last step of Pat2_S3 cannot be seen but still takes taps, which lead nowhere.
    return {
        {.unit = "Pat2_S3",
         .table = {labelled_steps("sl", {1, 6, 12, 18, 24, 29, 34, 39},
                                  {.last = disabled_look::transparent})},
         .activates_plugins = true},
        {.unit = "Pat2_S4",
         .table = {labelled_steps("sl", {1, 6, 12, 18, 24, 29})},
         .activates_plugins = true},
        {.unit = "Pat4_S9", .table = two_boards},
        {.unit = "Pat4_S10", .table = two_boards},
    };
}

}  // namespace

void bind_slide_hubs(behaviour_registry& registry) {
    for (const hub_member& member : frame_hubs()) {
        registry.bind<frame_hub>(member.unit, root_symbol, member);
    }
    for (const hub_member& member : label_hubs()) {
        registry.bind<label_hub>(member.unit, root_symbol, member);
    }
}

}  // namespace tamsel
