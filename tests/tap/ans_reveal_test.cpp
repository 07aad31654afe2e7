/*
 * Checks the sheets on which a tap turns a question mark into a number. The fixture reads a sheet
 * back as one line of text, so a whole pattern is compared at once, before solving, after solving
 * and after a reload. The other tests cover incomplete and repeated taps, a return to the sheet,
 * and the quiet of sheets that were passed by.
 */
#include <map>

#include "tests/support/solutions_picks.hpp"
#include "tests/support/visit.hpp"

namespace tamsel {
namespace {

class reveal_sheet : public course_visit {
protected:
    reveal_sheet() { open_slide(5, 1); }

    /// The numbers and question marks on the card, in reading order.
    std::string rows(const std::string& unit) const {
        // Ordered by height and then by distance from the left, which gives rows from the top
        // down. Heights are rounded so that tiny differences do not split a row.
        std::map<std::pair<int, double>, std::string> by_place;
        gather(at(unit), by_place);
        std::string read;
        for (const auto& [place, shown] : by_place) {
            read += (read.empty() ? "" : " ") + shown;
        }
        return read;
    }

private:
    void gather(const node& item, auto& by_place) const {
        constexpr double card_top = 76;
        if (const auto shown = item.words();
            shown && centre(item).y > card_top &&
            shown->find_first_not_of("?0123456789") == shown->npos) {
            by_place[{static_cast<int>(std::lround(centre(item).y)), centre(item).x}] = *shown;
        }
        for (const auto& child : item.children()) {
            gather(*child, by_place);
        }
    }
};

TEST_F(reveal_sheet, every_answer_carries_on_its_pattern_and_reload_hides_them_all) {
    struct sheet {
        std::string unit;
        // Counted from the sheet before, not from the first: 0, 2, 2 and 1 steps lead through the
        // rows of the table in turn.
        int steps_on;
        int hidden;
        std::string solved;
    };
    for (const sheet& each : std::vector<sheet>{
             {"Pat5_S1A", 0, 5, "10 20 30 40 50 60 70 80 90 100"},
             {"Pat5_S1C", 2, 10, "2 4 6 8 10 12 14 16 18 20 22 24 26 28 30 32 34 36 38 40"},
             {"Pat5_S1E", 2, 16, "5 10 15 20 25 30 35 40 45 50 55 60 65 70 75 80 85 90 95 100"},
             {"Pat5_S1F", 1, 17,
              "3 6 9 12 15 18 21 4 8 12 16 20 24 28 90 80 70 60 50 40 30 20 18 16 14 12 10 8"}}) {
        SCOPED_TRACE(each.unit);
        tap("nxt_btn", each.steps_on);
        // Kept so that the reload can be held to the very same places for the question marks.
        const std::string unsolved = rows(each.unit);
        EXPECT_EQ(std::ranges::count(unsolved, '?'), each.hidden);

        solve_reveal_sheet(*this, each.unit);
        EXPECT_EQ(rows(each.unit), each.solved);
        tap(each.unit + "/reloadBtn");
        EXPECT_EQ(rows(each.unit), unsolved);
        EXPECT_THAT(voice(), HasSubstr("Say each hidden number")) << "nothing silences the task";
    }
}

TEST_F(reveal_sheet, only_a_whole_first_tap_reveals_and_a_new_visit_starts_hidden) {
    run.take_sounds();
    // The drag presses one button and lifts on another, so neither opens. The double tap opens the
    // fifth number, 50, and the single entry in the sounds shows that its second tap adds none.
    drag("ans_btn", "ans_btn2");
    tap("ans_btn3", 2);
    wait(1s);
    EXPECT_EQ(rows("Pat5_S1A"), "10 ? 30 ? 50 60 ? 80 90 ?");
    EXPECT_THAT(run.take_sounds(), ElementsAre(""));

    tap("nxt_btn");
    tap("pre_btn");
    EXPECT_EQ(rows("Pat5_S1A"), "10 ? 30 ? ? 60 ? 80 90 ?");
}

TEST_F(reveal_sheet, pages_left_behind_stay_silent_and_come_to_rest) {
    tap("nxt_btn", 5);
    // Drops what was heard on the way, so that only sounds from the minute that follows are
    // counted.
    run.take_sounds();
    wait(60s);
    EXPECT_THAT(run.take_sounds(), IsEmpty());
    EXPECT_EQ(run.world().time_to_next_work(), std::nullopt);
}

}  // namespace
}  // namespace tamsel
