/*
 * Plays the board on slide 14 of lesson 3, where 24 number tiles are dragged to their cells in a
 * chart. The outcome is read by counting the tiles on their hit or back markers, from the voice or
 * from the stacking order. The board ignores drags during its intro, so the tests of single drags
 * wait that out first.
 */
#include "tests/support/solutions_drag.hpp"
#include "tests/support/visit.hpp"

namespace tamsel {
namespace {

class drag_match_board : public course_visit {
protected:
    drag_match_board() { open_slide(3, 14); }

    // One frame less is still too early, as the intro test shows with 121.
    void wait_out_intro() { wait_frames(122); }

    /// How many tiles rest on their own marker of that kind.
    int tiles_on(std::string_view marker) const {
        int count = 0;
        for (int item = 1; item <= 24; ++item) {
            const point place = position(numbered(marker, item));
            count += is_at(place).Matches(position(numbered("drag_", item))) ? 1 : 0;
        }
        return count;
    }

    // Children are kept from bottom to top, so 0 names the topmost one.
    std::string name_from_top(std::size_t above) const {
        const auto& children = at("drag_1").parent()->children();
        return children.at(children.size() - 1 - above)->name();
    }
};

TEST_F(drag_match_board, every_number_fits_its_place_in_the_chart_and_reload_frees_them_all) {
    for (int round = 1; round <= 2; ++round) {
        solve_match_board(*this);
        EXPECT_EQ(tiles_on("hit_"), 24);
        tap("reloadBtn");
        wait(500ms);
        EXPECT_EQ(tiles_on("back_"), 24);
    }
}

TEST_F(drag_match_board, nothing_can_be_dragged_until_the_intro_is_over) {
    wait_frames(121);
    drag("drag_1", "drop_1");
    wait(1s);
    EXPECT_EQ(tiles_on("back_"), 24);
    EXPECT_THAT(voice(), HasSubstr("Drag each one back"));
}

TEST_F(drag_match_board, a_neighbouring_cell_refuses_a_number_and_any_drop_stops_the_voice) {
    wait_out_intro();
    drag(showing("59"), "drop_5");
    EXPECT_EQ(voice(), "");
    wait(500ms);
    drag(showing("80"), "drop_19");
    wait(500ms);
    drag(showing("59"), centre("drop_5") - point{27, 0});  // just inside the cell of 60
    wait(500ms);
    EXPECT_EQ(tiles_on("back_"), 24);
}

TEST_F(drag_match_board, a_tile_rises_to_the_top_of_its_own_band) {
    wait_out_intro();
    for (const char* tile : {"drag_21", "drag_11", "drag_1"}) {
        tap(tile);
    }
    // In one common stack the three tiles would now lie at depths 0, 1 and 2; depths 10 and 20
    // show that a tap lifts no tile over the band above.
    EXPECT_EQ(name_from_top(0), "drag_1");
    EXPECT_EQ(name_from_top(10), "drag_11");
    EXPECT_EQ(name_from_top(20), "drag_21");
}

TEST_F(drag_match_board, a_tile_let_go_beneath_another_is_still_judged) {
    wait_out_intro();
    drag("drag_24", "drag_1");
    wait(500ms);
    // A release lost to the tile on top would leave drag_24 lying there and the count at 23.
    EXPECT_EQ(tiles_on("back_"), 24);
}

}  // namespace
}  // namespace tamsel
