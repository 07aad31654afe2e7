/*
 * Binds a table of steps to each explanation slide. The base class walks the steps; the subclass
 * here only adds a plugin activation at set-up and a change of cursor at the last step, each
 * switched on by a flag in the slide's row. `members` builds most tables with `held`, for steps
 * that rest on one frame, or `played`, for steps that run through a range.
 */
#include "explain/step_slide.hpp"

#include "shell/stepping_timeline.hpp"

namespace tamsel {
namespace {

struct step_slide_member {
    std::string_view unit;
    step_table table;
    /// The stepping timeline: the root, or a clip placed on it.
    std::string_view symbol = root_symbol;
    bool activates_plugins = false;
    /// Next loses its hand cursor on the last step, until the first step gives it back.
    bool drops_hand_at_end = false;
};

class step_slide final : public stepping_timeline {
public:
    step_slide(const binding& bound, const step_slide_member& member)
        : stepping_timeline(bound, member.table), member_(member) {}

private:
    void set_up() override {
        if (member_.activates_plugins) {
            app.activate(tween_plugin_set);
        }
    }

    void begin_step(std::size_t index) override {
        // `index` counts from 0, so in a table of four steps the test holds for index 3. The table
        // is the same one that the base class was given, so the step count and the button's name
        // match what is being walked.
        if (member_.drops_hand_at_end && index + 1 == member_.table.steps.size()) {
            self.child(member_.table.next.name).set_hand_cursor(false);
        }
    }

    const step_slide_member& member_;
};

/// Steps "start", "S1", "S2" and so on, each held on its one frame.
step_table held(const std::vector<step_frames>& frames) {
    // The labels are numbered from 0, so that the second step gets "S1"; the first is then
    // renamed. The list must hold at least one step, as `front` needs one.
    step_table table{labelled_steps("S", frames, {}, 0)};
    table.steps.front().label = "start";
    return table;
}

/// Steps that each play from their first frame to their holding frame.
step_table played(const std::vector<step_frames>& frames, std::string_view stem = "sl") {
    // The ranges need not adjoin. Given {130, 340} and then {344, 483}, one step holds at 340 and
    // the next begins at 344, and the frames between belong to neither.
    return {labelled_steps(stem, frames)};
}

// A third value in a row names the clip to step; rows without one step the root.
std::vector<step_slide_member> members() {
    // Shared by "Pat4_S4" and "Pat4_S5", which differ only in the hand cursor on the last step.
    const step_table four_dimming_frames{
        frame_steps(4, {disabled_look::dimmed, disabled_look::dimmed})};
    // This slide names its own next and previous buttons and has no reload. Its labels count from
    // 0, as in `held`.
    const step_table ordering{.steps = labelled_steps("l", {{1, 9}, {10, 30}, {31, 39}}, {}, 0),
                              .next = {"btn_next"},
                              .previous = {"btn_prev"},
                              .reload = std::nullopt};
    // clang-format off
    return {
        {"Pat1_S1", held({1, 10, 20, 30, 40, 50})},
        {"Pat1_S2", held({1, 10})},
        {"Pat1_S3", held({1, 10, 20})},
        {"Pat1_S5", held({1, 10, 21, 31, 41})},

        {.unit = "Pat2_S1",
         .table = played({{1, 129}, {130, 340}, {344, 483}, {484, 490}, {491, 520}}),
         .activates_plugins = true},
        {"Pat2_S2", ordering},

        {"Pat3_S1", played({{1, 27}, {30, 61}, {65, 239}, {242, 363}, {366, 398}}, "Slide_"),
         "Symbol1_1"},
        {"Pat3_S2", {frame_steps(5)}, "Symbol1_1"},
        {"Pat3_S3", {frame_steps(6)}, "Symbol1_1"},
        {"Pat3_S4", played({{1, 178}, {179, 352}})},
        {"Pat3_S5", played({{1, 178}, {179, 387}})},
        {"Pat3_S6", played({{1, 177}, {178, 435}})},
        {"Pat3_S15", played({{1, 89}, {90, 130}, {131, 171}, {172, 211}, {212, 252}, {253, 291},
                             {292, 326}, {327, 364}, {365, 401}, {402, 435}, {436, 470},
                             {471, 508}})},

        {"Pat4_S1", played({{1, 195}, {196, 254}, {255, 318}, {319, 376}, {377, 396}, {397, 432},
                            {433, 449}, {450, 477}, {478, 498}, {499, 508}, {509, 529},
                            {530, 550}}),
         "main_1"},
        {"Pat4_S3", played({{1, 31}, {32, 88}, {89, 122}})},
        {.unit = "Pat4_S4", .table = four_dimming_frames, .drops_hand_at_end = true},
        {"Pat4_S5", four_dimming_frames},

        {"Pat6_S1", played({{1, 224}, {225, 283}, {284, 338}, {339, 395}, {396, 461}, {462, 537},
                            {538, 631}})},
        {"Pat6_S2", played({{1, 464}, {465, 538}, {539, 567}, {568, 639}, {640, 669}, {670, 748},
                            {749, 799}, {800, 869}, {870, 900}, {901, 937}, {938, 957}})},
        {"Pat6_S3", played({{1, 36}, {37, 62}, {63, 104}, {105, 169}})},
        {"Pat6_S4", played({{1, 138}, {139, 157}, {158, 323}, {324, 401}})},
        {"Pat6_S5", played({{1, 104}, {105, 123}, {124, 251}, {252, 322}, {324, 393}})},
    };
    // clang-format on
}

}  // namespace

void bind_step_slides(behaviour_registry& registry) {
    for (const step_slide_member& member : members()) {
        registry.bind<step_slide>(member.unit, member.symbol, member);
    }
}

}  // namespace tamsel
