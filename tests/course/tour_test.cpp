/*
 * Walks through each lesson from start to end and checks every unit on the way. All waiting goes
 * through `listen`, which steps time frame by frame and records what each unit says and which
 * lines cut off another. At each stop the test ticks off the loaded units and checks either that a
 * voice speaks or that the controls are usable and the stage rests. The collected speech is judged
 * once the tour is over.
 */
#include "tests/support/tour.hpp"

#include <map>
#include <regex>
#include <set>

#include "platform/stage/hit_test.hpp"
#include "tests/support/visit.hpp"

namespace tamsel {
namespace {

std::set<std::string> built_units(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // Files that do not decode as a unit are passed over, and a set counts a repeated name
        // once.
        if (const auto unit = content::decode(content::read_bytes(entry.path()))) {
            names.insert(unit->name);
        }
    }
    return names;
}

TEST(course, has_107_sound_units) {
    EXPECT_EQ(built_units(built_content()).size(), 107U);
}

class tour : public course_visit, public testing::WithParamInterface<int> {
protected:
    /// Those that a finger on their middle would reach.
    void gather_controls(const node& item, std::vector<const node*>& controls) {
        if (item.hand_cursor()) {
            const node* hit = clip_under(*run.world().root(), centre(item));
            // The hit may be a clip deep inside the control, so the search climbs through its
            // parents. Reaching the root without meeting the control means that something else
            // covers its middle.
            while (hit && hit != &item) {
                hit = hit->parent();
            }
            controls.insert(controls.end(), hit ? 1 : 0, &item);
        }
        for (const auto& child : item.children()) {
            gather_controls(*child, controls);
        }
    }

    void expect_usable_controls() {
        std::vector<const node*> controls;
        gather_controls(at("index"), controls);
        for (const node* control : controls) {
            const rect box = control->bounds_on_stage();
            // The bound sits a hair below 56, so a control of exactly that size passes despite
            // rounding.
            EXPECT_GE(std::min(box.width(), box.height()), 55.99) << control->name();
            EXPECT_FALSE(box.overlaps(bounds("exit_Btn"))) << control->name() << " lies over exit";
            for (const node* other : controls) {
                // Only controls with the same parent are compared, so a control nested in another
                // may lie over it.
                EXPECT_FALSE(other != control && other->parent() == control->parent() &&
                             other->bounds_on_stage().overlaps(box))
                    << control->name() << " overlaps " << other->name();
            }
        }
    }

    /// Lets time pass a frame at a time, listening for a line that starts over another.
    void listen(duration time) {
        run.world().advance({});
        // A call with zero time marks a gesture and restarts the count from which answers are
        // measured.
        since_gesture = time == 0s ? 0s : since_gesture;
        for (; time > 0s; time -= 40ms, since_gesture += 40ms) {
            const std::string speaking = voice();
            // Sounds started before this step are dropped, so the list read after advancing holds
            // only what began within the step.
            run.take_sounds();
            run.world().advance(std::min<duration>(time, 40ms));
            for (const std::string& started : run.take_sounds()) {
                // A new line counts as an interruption only if another was being spoken and more
                // than 1.5 s have passed since the last gesture.
                if (!started.empty() && !speaking.empty() && since_gesture > answer_time) {
                    interruptions.insert(units().back() + ": " + speaking + " | " + started);
                }
            }
            heard[units().back()].insert(voice());
        }
    }

    /// The most often that any one line of the unit has said it.
    int times_said(const std::string& unit, const char* pattern) {
        const std::regex sought(pattern);
        std::ptrdiff_t most = 0;
        for (const std::string& line : heard[unit]) {
            // Takes the highest count within one line, not the sum: two lines that each say it
            // once give 1. A unit that was never heard gives 0.
            most = std::max(
                most, std::distance(std::sregex_iterator(line.begin(), line.end(), sought), {}));
        }
        return static_cast<int>(most);
    }

    /// A line that starts this soon after a gesture is the learner's own doing.
    static constexpr duration answer_time = 1500ms;
    duration since_gesture{};
    std::set<std::string> interruptions;
    /// The lines that each unit has spoken.
    std::map<std::string, std::set<std::string>> heard;
};

TEST_P(tour, reaches_every_unit_and_finds_it_fit_for_a_child) {
    const std::string deck = numbered("Pat", GetParam());
    const std::set<std::string> ever_moving{"Pat3_S11", "Pat4_S8"};
    std::set<std::string> unseen = built_units(built_content() / deck);
    // This unit is not required to be met on the tour. For the other lessons the erase finds
    // nothing and changes nothing.
    unseen.erase("Pat1_S8");
    std::vector<std::string> visited;
    // Must be set before the tour begins, or the waits inside it would go unheard.
    pass_time = [this](duration time) { listen(time); };

    tour_lesson(*this, GetParam(), [&](tour_stop stop, const std::string& unit) {
        SCOPED_TRACE(unit);
        for (const std::string& live : units()) {
            unseen.erase(live);
        }
        if (stop == tour_stop::arrived) {
            EXPECT_NE(voice(), "");
            visited.push_back(unit);
        } else {
            expect_usable_controls();
            EXPECT_TRUE(!run.world().time_to_next_work() || ever_moving.contains(unit))
                << "it comes to rest";
        }
    });

    for (const std::string& unit : visited) {
        const char* way_on =
            unit.ends_with("manuBG") ? "green button" : "(white|yellow) arrow|little house";
        EXPECT_EQ(times_said(unit, way_on), 1) << unit << " says once which button goes on";
    }
    EXPECT_EQ(times_said(visited.back(), "end of this lesson"), 1);
    EXPECT_THAT(unseen, IsEmpty());
    EXPECT_THAT(interruptions, IsEmpty());
    EXPECT_THAT(units(), ElementsAre("index"));
}

INSTANTIATE_TEST_SUITE_P(lesson, tour, testing::Range(1, 8), testing::PrintToStringParamName());

}  // namespace
}  // namespace tamsel
