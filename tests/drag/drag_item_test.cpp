// What all drags have in common, tried on the first drag board.

#include "tests/support/visit.hpp"

namespace tamsel {
namespace {

// Each test opens slide 6 of lesson 1 anew. An accepted item ends on the hit marker of its number,
// a refused one on its back marker.
class drag_rule : public course_visit {
protected:
    drag_rule() { open_slide(1, 6); }

    static constexpr point nowhere{300, 200};
};

TEST_F(drag_rule, an_item_keeps_its_grab_offset_and_rises_above_all_else) {
    // The grab is 30 right of and 20 above the item's own position, so a pointer at (300, 200)
    // must leave the item at (270, 220).
    const point grabbed = position("drag3") + point{30, -20};
    press(grabbed);
    move_to(nowhere);
    EXPECT_THAT(position("drag3"), is_at({270, 220}));
    EXPECT_EQ(at("all").children().back()->name(), "drag3");
}

TEST_F(drag_rule, the_least_overlap_is_accepted_and_snaps_in_half_a_second) {
    const double reach = at("drag1").bounds_on_stage().width() / 2;
    // With its centre here, the item's right edge just meets the left edge of the drop area; half
    // a unit less misses, half a unit more overlaps.
    const point touching{at("drop1").bounds_on_stage().left - reach, centre("drop1").y};
    drag("drag1", touching - point{0.5, 0});
    wait(500ms);
    EXPECT_THAT(position("drag1"), is_at(position("back1")));

    drag("drag1", touching + point{0.5, 0});
    const double way = position("hit1").x - position("drag1").x;
    wait(250ms);
    // Half of the 500 ms is over, and a cubic ease-out then has (1 - 0.5)^3 = 1/8 of the way left.
    EXPECT_NEAR(position("hit1").x - position("drag1").x, way / 8, 0.01) << "a cubic ease-out";
    wait(250ms);
    EXPECT_THAT(position("drag1"), is_at(position("hit1")));
}

TEST_F(drag_rule, an_accepted_item_is_locked_from_the_start_of_its_glide) {
    drag("drag1", centre("drop1") + point{20, 20});
    drag("drag1", nowhere);
    wait(500ms);
    EXPECT_THAT(position("drag1"), is_at(position("hit1")));
}

TEST_F(drag_rule, a_press_catches_an_item_on_its_way_home) {
    drag("drag3", nowhere);
    wait(100ms);
    const point caught = position("drag3");
    press("drag3");
    wait(1s);
    EXPECT_THAT(position("drag3"), is_at(caught));

    lift("drag3");
    wait(500ms);
    EXPECT_THAT(position("drag3"), is_at(position("back3")));
}

TEST_F(drag_rule, bad_input_leaves_no_item_stuck) {
    press("drag2");
    move_to(nowhere);
    press("drag3", 1);
    move_to("drop1", 1);
    lift("drop1", 1);
    EXPECT_THAT(centre("drag2"), is_at(nowhere)) << "a second finger neither drags nor drops";
    lift(point{-200, 900});

    press("drag4");
    move_to(nowhere);
    run.world().lose_focus();
    // No lift has come for drag4; were its drag still on, this hover would carry it along.
    hover("drop2");
    wait(500ms);
    for (const int item : {2, 3, 4}) {
        EXPECT_THAT(position(numbered("drag", item)), is_at(position(numbered("back", item))));
    }
}

}  // namespace
}  // namespace tamsel
