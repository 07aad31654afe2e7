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
            const rect tile = at(numbered("num_", number)).bounds_on_stage();
            EXPECT_TRUE(at(number % 2 == 0 ? "drop_1" : "drop_2").bounds_on_stage().contains(tile));
        }

        tap(centre("play_again"), 2);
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
    drag("num_24", point{565, 30});
    wait(1s);
    drag("num_37", "drop_1");
    wait(1s);

    EXPECT_EQ(words("my_score"), "10");
    EXPECT_THAT(position("num_50"), is_at(position("hit_1")));
    EXPECT_THAT(position("num_37"), is_at(position("hit_24")));
    EXPECT_NEAR(at("num_37").bounds_on_stage().width(), at("hit_24").bounds_on_stage().width(),
                0.01);
    for (const int number : {21, 22, 24}) {
        EXPECT_THAT(position(numbered("num_", number)), is_at(position(numbered("back_", number))));
    }
}

TEST_F(parity_sort, on_both_tanks_at_once_only_fifty_scores) {
    start();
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

    tap("submitBtn");
    EXPECT_EQ(words("finalScore"), "10");
}

}  // namespace
}  // namespace tamsel
