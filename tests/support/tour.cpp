/*
 * Leads a learner through a lesson: the introduction if there is one, then slide after slide until
 * the lesson's next button no longer serves. Each slide is walked step by step, and each step is
 * announced to the guide, looked at, searched for hotspots and, if the table names an exercise for
 * its unit, solved. Panels are read on a slide's first step only. The unit in view is asked for
 * afresh at each stop, because a step can bring in another one.
 */
#include "tests/support/tour.hpp"

#include <regex>

#include "tests/support/solutions_ans_choice.hpp"
#include "tests/support/solutions_check_choice.hpp"
#include "tests/support/solutions_drag.hpp"
#include "tests/support/solutions_even_odd.hpp"
#include "tests/support/solutions_fruit_pick_quiz.hpp"
#include "tests/support/solutions_games.hpp"
#include "tests/support/solutions_picks.hpp"

namespace tamsel {
namespace {

struct exercise {
    // Has to match the whole unit name, so "Pat1_S6." needs exactly one character after the 6.
    std::regex units;
    std::function<void(learner&)> solve;
    /// Its clock is running on arrival, so the learner cannot stop to look.
    bool hurried = false;
};

const exercise* exercise_of(const std::string& unit) {
    // Built on the first call and kept, so the pointers handed out stay valid. The first matching
    // row wins.
    static const std::vector<exercise> all{
        {std::regex("Pat1_S6."), solve_drag_board},
        {std::regex("Pat1_S7."), solve_counting_game, true},
        {std::regex("Pat2_S(3[A-D]|4[AC])"), solve_ans_choice},
        {std::regex("Pat2_S[56]"), solve_number_rows},
        {std::regex("Pat3_S(7|10|13)|Pat7_S1"), solve_line_join},
        {std::regex("Pat3_S8"), solve_number_tap_game, true},
        {std::regex("Pat3_S11"), solve_number_pick},
        {std::regex("Pat3_S12"), [](learner& child) { solve_ordered_card_pick(child); }},
        {std::regex("Pat3_S14"), solve_match_board},
        {std::regex("Pat4_S2"), solve_jor_bijor},
        {std::regex("Pat4_S[67]"), solve_number_hunt},
        {std::regex("Pat4_S8"), solve_parity_sort},
        {std::regex("Pat4_S(9|10)."), solve_number_board},
        {std::regex("Pat5_S1[ACEF]"),
         [](learner& child) { solve_reveal_sheet(child, child.units().back()); }},
        {std::regex("Pat6_S6"), solve_fruit_pick_quiz},
        {std::regex("Pat6_S7"), [](learner& child) { solve_check_choice(child); }},
    };
    const auto found = std::ranges::find_if(
        all, [&unit](const exercise& each) { return std::regex_match(unit, each.units); });
    return found == all.end() ? nullptr : &*found;
}

/// The parents of every clip in `top` that has one of the names.
std::vector<const node*> holders_of(const node& top,
                                    std::initializer_list<std::string_view> names) {
    std::vector<const node*> found;
    for (const auto& child : top.children()) {
        if (std::ranges::find(names, child->name()) != names.end()) {
            // The parent is added once for each child that matches, so two matching names under
            // one parent list it twice. Deeper holders follow in the order of the tree.
            found.push_back(&top);
        }
        std::ranges::copy(holders_of(*child, names), std::back_inserter(found));
    }
    return found;
}

class tourist {
public:
    // Both are kept by reference and have to outlive the tourist.
    tourist(learner& child, const tour_guide& guide) : child_(child), guide_(guide) {}

    void visit_lesson(int lesson) {
        child_.open_lesson(lesson);
        if (child_.has("intronxt_Btn")) {
            visit_slide();
            child_.tap("intronxt_Btn");
            visit_slide();
            child_.tap("arrow_mc");
            look();
            child_.tap("startBtn");
        }
        // The slide in view is visited before the button is tried, so the last slide, which has no
        // usable button, is visited too.
        do {
            visit_slide();
        } while (go_on(child_.run.find("nxt_Btn")));
        child_.go_home();
    }

private:
    std::string unit() const { return child_.units().back(); }

    bool go_on(const node* button) {
        // A button that is absent, out of sight or still partly faded ends the walk. The same rule
        // serves slides, steps and panel pages.
        if (!button || !child_.sees(*button) || child_.opacity(*button) < 1) {
            return false;
        }
        child_.tap(*button);
        return true;
    }

    /// The next button of the slide or hub itself, not that of a paged panel.
    const node* step_button(const node& slide) const {
        for (const node* owner : holders_of(slide, {"nxt_btn", "btn_next"})) {
            // A panel has a next button of its own, which would turn its pages and not move the
            // slide on.
            if (owner->name() != "Text_mov") {
                return owner->child(owner->child("nxt_btn") ? "nxt_btn" : "btn_next");
            }
        }
        return nullptr;
    }

    void visit_slide() {
        // The slide stays the same while its steps change; `unit()` gives the innermost unit,
        // which may be a step within it.
        const node& slide = child_.at(child_.units().at(2));
        // The first pass needs no button; each later one happens only if the step button could be
        // tapped.
        for (bool first = true; first || go_on(step_button(slide)); first = false) {
            guide_(tour_stop::arrived, unit());
            const exercise* task = exercise_of(unit());
            // Looking may take a minute and a half, which would use up the time of a running game.
            if (!task || !task->hurried) {
                look();
                open_hotspots(slide);
            }
            if (first) {
                read_panels(slide);
            }
            if (task) {
                task->solve(child_);
                look(tour_stop::solved);
            }
        }
    }

    void open_hotspots(const node& slide) {
        for (const node* hotspot :
             holders_of(slide, {"btn_akok", "btn_doshok", "btn_sthan4", "btn_shtan9"})) {
            child_.tap(*hotspot);
            look();
        }
    }

    void read_panels(const node& slide) {
        for (const node* panel : holders_of(slide, {"Text_mov"})) {
            const node& body = *panel->child("Text_mov");
            // The last child of the panel's holder is what opens it.
            child_.tap(*panel->children().back());
            do {
                look();
            } while (go_on(body.child("nxt_btn")));
            child_.tap(*body.child("cross_btn"));
            child_.wait(1s);
        }
    }

    /// Waits until all is still and silent, or, for what never is, a minute and a half.
    void look(tour_stop stop = tour_stop::looked) {
        const stage& world = child_.run.world();
        // One second is waited at a time, while work is due or a voice is speaking. The limit of
        // 90 keeps endless motion from holding up the tour.
        for (int second = 0; second < 90 && (world.time_to_next_work() || world.sounds().voice());
             ++second) {
            child_.wait(1s);
        }
        guide_(stop, unit());
    }

    learner& child_;
    const tour_guide& guide_;
};

}  // namespace

void tour_lesson(learner& child, int lesson, const tour_guide& guide) {
    tourist(child, guide).visit_lesson(lesson);
}

}  // namespace tamsel
