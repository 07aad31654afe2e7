/*
 * Builds a step table for each lesson deck and fills the steps as the timeline enters them,
 * keeping one loader for each step so that leaving can unload it. Six decks have an intro, which
 * is no step, and a menu, which is step 0, so their slide k is step k. The seventh has slides
 * alone, so its slide k is step k - 1. The base class decides when to call set_up, begin_step and
 * leave_step; load_step is where the two numberings part.
 */
#include "shell/lesson_deck.hpp"

#include <array>

#include "shell/content_file.hpp"
#include "shell/stepping_timeline.hpp"

namespace tamsel {
namespace {

struct deck_member {
    std::string_view unit;
    int slides;
    /// The lesson ends here; a slide state after it exists, but nothing enters it.
    int last_slide;
};

constexpr std::array decks_with_menu{
    deck_member{.unit = "Pat1", .slides = 8, .last_slide = 7},
    deck_member{.unit = "Pat2", .slides = 6, .last_slide = 6},
    deck_member{.unit = "Pat3", .slides = 15, .last_slide = 15},
    deck_member{.unit = "Pat4", .slides = 10, .last_slide = 10},
    deck_member{.unit = "Pat5", .slides = 1, .last_slide = 1},
    deck_member{.unit = "Pat6", .slides = 7, .last_slide = 7},
};

constexpr int intro_frame = 1;
constexpr int menu_frame = 10;
constexpr std::array slide_frames{24,  36,  47,  57,  66,  75,  86, 97,
                                  107, 116, 126, 135, 145, 154, 162};

constexpr point panel_closed{-338.7, 50};
constexpr point panel_open{0, 50};

step_table deck_table(std::vector<step> steps) {
    // Reload is turned off explicitly, because a step table has a reload button by default. The
    // sound setting keeps its default, so moves silence the deck.
    return {.steps = std::move(steps),
            .next = {"nxt_Btn"},
            .previous = {"pre_Btn", hover_labels{"preOver", "preOut"}},
            .reload = std::nullopt};
}

/// Step 0 is the menu, and step k slide k.
std::vector<step> steps_of(const deck_member& member) {
    // The deck takes as many frames as it has slides: Pat2, with 6, gets 24 to 75. Previous stays
    // enabled on slide 1 because the menu goes in front of it below.
    std::vector<step> steps =
        labelled_steps("Slide_", {slide_frames.begin(), slide_frames.begin() + member.slides},
                       {.first = enabled_look, .last = disabled_look::dimmed});
    // Inserted after the end looks are set, so they fall on the slides and the menu keeps both
    // buttons enabled. From here on, a slide's number is also its index.
    steps.insert(steps.begin(), {"Manu", menu_frame, menu_frame});
    // Pat1 has 8 slides but ends at 7, so steps[7], slide 7, gets a next that does not lead on.
    // Slide 8 shows a normal previous that does not lead on either.
    if (member.last_slide < member.slides) {
        steps[static_cast<std::size_t>(member.last_slide)].next = disabled_look::dimmed;
        steps.back().previous = disabled_look::unchanged;
    }
    return steps;
}

/// Slides only: step 0 is slide 1.
class lesson_deck : public stepping_timeline {
public:
    lesson_deck(const binding& bound, const step_table& table, std::string_view unit)
        : stepping_timeline(bound, table), unit_(unit), loaders_(table.steps.size()) {}

protected:
    void set_up() override {
        app.activate(tween_plugin_set);
        app.request_full_screen();
    }

    void begin_step(std::size_t index) override { loaders_[index] = load_step(index); }
    void leave_step(std::size_t index) override { loaders_[index].unload(); }

    // Without a menu, step 0 loads slide 1. A deck with a menu overrides this.
    virtual loader load_step(std::size_t index) { return load_slide(static_cast<int>(index) + 1); }

    // Slide 3 of Pat4 loads "Tamsel_Pat4_S3" into my_loadar_3.
    loader load_slide(int slide) const {
        return load(numbered("_S", slide), numbered("my_loadar_", slide));
    }

    loader load(std::string_view suffix, std::string_view placeholder) const {
        return self.child(placeholder).load(content_file(unit_).append(suffix));
    }

private:
    std::string_view unit_;
    std::vector<loader> loaders_;
};

class deck_with_menu final : public lesson_deck {
public:
    using lesson_deck::lesson_deck;

    void enter_frame(int frame) override {
        // The intro's frame is in no step, so the base class would pass over it. Every other frame
        // goes to the base class.
        frame == intro_frame ? show_intro() : lesson_deck::enter_frame(frame);
    }

private:
    static constexpr std::size_t menu_step = 0;

    void show_intro() {
        self.stop();
        loader_1 = load("_intro", "loader_intro");
        wire_hover_button(self.child("intronxt_Btn"), next_labels,
                          [this] { intronxt_Btn_click(); });
    }

    void intronxt_Btn_click() {
        // leave_step knows only the loaders of steps, so the intro's own loader has to be unloaded
        // here.
        loader_1.unload();
        app.stop_all_sound();
        self.go_and_stop("Manu");
    }

    // The menu is the first step, so this runs on each return to it: the panel is looked up and
    // wired again, and the arrows are set as for a closed panel.
    void set_up() override {
        lesson_deck::set_up();
        rollover_body = self.child("rollover_body");
        rollover_body.set_mask(self.child("mask_mov"));

        constexpr hover_labels arrow_labels{"arrow_over", "arrow_out"};
        wire_hover_button(rollover_body.child("arrow_mc"), arrow_labels,
                          [this] { move_panel(panel_open); });
        wire_hover_button(rollover_body.child("arrow_mc2"), arrow_labels,
                          [this] { move_panel(panel_closed); });
        show_arrows_for(panel_closed);
        wire_hover_button(
            rollover_body.child("button1"), entry_labels, [this] { Manu_1_click(); },
            hover_events::over_and_out);
        // Start goes the way of next, from step 0 to slide 1, and so also unloads the menu
        // background.
        wire_button(self.child("startBtn"), [this] { nxt_btn_click(); });
    }

    loader load_step(std::size_t index) override {
        return index == menu_step ? load("_manuBG", "my_loader_manu")
                                  : load_slide(static_cast<int>(index));
    }

    void pre_btn_click() override {
        // Step 0 has no row before it, so the menu handles previous itself. Before any step has
        // been entered the index is empty, which also counts as unequal, and the base class then
        // does nothing.
        if (slide_jamping != menu_step) {
            lesson_deck::pre_btn_click();
            return;
        }
        self.go_and_stop("intro");
        app.stop_all_sound();
        // This branch bypasses step_to, so it must silence the sound and unload the step itself.
        leave_step(menu_step);
    }

    void move_panel(point place) const {
        rollover_body.tween({.position = place}, 1s);
        // The arrows switch at once, while the panel is still on its one-second way.
        show_arrows_for(place);
    }

    void show_arrows_for(point place) const {
        const auto show = [this](std::string_view name, bool shown) {
            const clip arrow = rollover_body.child(name);
            arrow.set_visible(shown);
            arrow.set_hand_cursor(shown);
        };
        // Only the arrow that leads to the other place shows: arrow_mc opens a closed panel,
        // arrow_mc2 closes an open one. Exact comparison works because callers pass one of the two
        // constants.
        show("arrow_mc", place == panel_closed);
        show("arrow_mc2", place == panel_open);
    }

    // Unlike start, the entry leaves the menu background loaded.
    void Manu_1_click() const {
        self.go_and_play("Slide_1");
        app.stop_all_sound();
        move_panel(panel_closed);
    }

    loader loader_1;
    clip rollover_body;
};

}  // namespace

void bind_lesson_decks(behaviour_registry& registry) {
    for (const deck_member& member : decks_with_menu) {
        registry.bind<deck_with_menu>(member.unit, root_symbol, deck_table(steps_of(member)),
                                      member.unit);
    }
    constexpr std::string_view number_names = "Pat7";
    // A single number is a held step, so each slide starts and stops on the same frame. With no
    // menu in front, previous on slide 1 leads nowhere and is dimmed like next on the last.
    const auto steps = labelled_steps("Slide_", {1, 13, 24, 34, 43, 52},
                                      {disabled_look::dimmed, disabled_look::dimmed});
    registry.bind<lesson_deck>(number_names, root_symbol, deck_table(steps), number_names);
}

}  // namespace tamsel
