/*
 * Sorts the tiles 21 to 50 into a tank for even and a tank for odd numbers by dragging them. The
 * fixture opens the slide, and start begins a game of two minutes. The tests then compare a tile's
 * place with its slot in the tank, named hit_, or its home, named back_, and follow the score,
 * which moves in tens.
 */
#include "tests/support/solutions_games.hpp"
#include "tests/support/visit.hpp"

namespace tamsel {
namespace {

class parity_sort : public course_visit {
protected:
    parity_sort() { open_slide(4, 8); }

    void start() {
        tap("Start_btn");
        wait(500ms);
    }
};

TEST_F(parity_sort, thirty_sorted_tiles_win_every_time_it_is_played) {
    for (int play = 1; play <= 2; ++play) {
        solve_parity_sort(*this);
        EXPECT_THAT(words("timeOver"), HasSubstr("Well done"));
        EXPECT_EQ(words("finalScore"), "300");
        for (int number = 21; number <= 50; ++number) {
            const rect tank = bounds(showing(number % 2 == 0 ? "Even" : "Odd"));
            EXPECT_TRUE(tank.contains(bounds(numbered("num_", number))));
        }

        tap(centre("play_again"), 2);
        // Longer than a whole game, so a game begun by the second tap would have run out and shown
        // its result by now.
        wait(130s);
        EXPECT_FALSE(has("timeOver")) << "the start screen waits, also after a double tap";
    }
}

TEST_F(parity_sort, a_tile_locks_in_its_tank_and_goes_home_from_anywhere_else) {
    start();
    drag("num_21", "drop_1");
    EXPECT_EQ(words("my_score"), "0");
    drag("num_50", "drop_1");
    drag("num_37", "drop_2");
    drag("num_22", "drop_2");
    // This point is over neither tank, so the tile goes home without costing anything.
    drag("num_24", point{565, 30});
    wait(1s);
    drag("num_37", "drop_1");
    wait(1s);

    // 50 and 37 bring 20 and 22 in the odd tank takes 10. The last drag of 37 changes nothing,
    // because it is locked.
    EXPECT_EQ(words("my_score"), "10");
    EXPECT_THAT(position("num_50"), is_at(position("hit_1")));
    // The slot belongs to the number, not to the order of sorting: 37 is the first odd tile in,
    // yet it rests on hit_24.
    EXPECT_THAT(position("num_37"), is_at(position("hit_24")));
    EXPECT_NEAR(at("num_37").bounds_on_stage().width(), at("hit_24").bounds_on_stage().width(),
                0.01);
    for (const int number : {21, 22, 24}) {
        EXPECT_THAT(position(numbered("num_", number)), is_at(position(numbered("back_", number))));
    }
}

TEST_F(parity_sort, a_tile_counts_only_once_its_middle_is_over_a_tank) {
    start();
    const double tank_bottom = bounds(showing("Even")).bottom;
    // The middle ends 5 inside the lower edge and scores; the two tiles below stop 5 outside it
    // and go home.
    drag("num_22", point{centre("num_22").x, tank_bottom - 5});
    for (const int number : {39, 40}) {
        const std::string tile = numbered("num_", number);
        drag(tile, point{centre(tile).x, tank_bottom + 5});
        wait(1s);
        EXPECT_THAT(position(tile), is_at(position(numbered("back_", number))));
        EXPECT_EQ(words("my_score"), "10") << number;
    }
}

TEST_F(parity_sort, neither_start_nor_play_again_lies_over_a_tile_or_its_slot) {
    const rect start_button = bounds("Start_btn");
    start();
    for (const rect& button : {start_button, bounds("play_again")}) {
        EXPECT_THAT(lying_under(button, "num_"), IsEmpty());
        EXPECT_THAT(lying_under(button, "hit_"), IsEmpty());
    }
}

TEST_F(parity_sort, on_both_tanks_at_once_only_fifty_scores) {
    start();
    // Now a tile let go here is over both tanks. 22 still locks in its even slot, but leaves the
    // score at the 10 that 50 brought.
    run.find("drop_2")->set_position(position("drop_1"));
    drag("num_50", "drop_1");
    drag("num_22", "drop_1");
    wait(1s);
    EXPECT_EQ(words("my_score"), "10");
    EXPECT_THAT(position("num_22"), is_at(position("hit_2")));
}

TEST_F(parity_sort, a_tile_held_as_time_runs_out_is_judged_where_it_is_let_go) {
    start();
    wait(119s);
    EXPECT_EQ(words("my_time"), "0:01");
    press("num_23");
    wait(2s);
    lift("drop_2");
    wait(1s);
    EXPECT_THAT(position("num_23"), is_at(position("hit_17")));
    EXPECT_THAT(words("timeOver"), HasSubstr("Good try"));
    EXPECT_EQ(words("finalScore"), "0");

    // The result was written while the tile was still held, so it shows 0 until submitting writes
    // it again with the late 10.
    tap("submitBtn");
    EXPECT_EQ(words("finalScore"), "10");
}

}  // namespace
}  // namespace tamsel
