/*
 * Plays the game on slide 7 of lesson 1, in which counters are dragged onto a Tens and a Ones mat
 * to make a number within one minute. A submit or the end of the clock brings the verdict in
 * timeOver, while play_again, nxt_btn and the two reload buttons lead to another board. The tests
 * call place_counters with the tens first and then the ones.
 */
#include "tests/support/solutions_games.hpp"
#include "tests/support/visit.hpp"

namespace tamsel {
namespace {

class counting_game : public course_visit {
protected:
    counting_game() {
        open_slide(1, 7);
        wait_frames(14);
    }
};

TEST_F(counting_game, each_number_is_made_in_digits_and_then_in_words) {
    for (const std::string name :
         {"forty-five", "sixty-two", "fifty-five", "eighty-seven", "seventy-four"}) {
        solve_counting_game(*this);
        EXPECT_THAT(texts("all2"), Contains(name));
        EXPECT_THAT(words("timeOver"), HasSubstr("Well done")) << name;
        EXPECT_EQ(frame("sright"), 2);
        EXPECT_THAT(voice(), HasSubstr(name));
        tap("nxt_btn");
    }
}

TEST_F(counting_game, only_exact_counts_are_right) {
    // The first number is 45, so this is the right nine counters with the digits swapped.
    place_counters(*this, 5, 4);
    tap("submitBtn");
    wait(1s);
    EXPECT_THAT(words("timeOver"), HasSubstr("4 tens and 5 ones"));
    EXPECT_EQ(frame("right"), 1);

    tap("play_again");
    wait(1s);
    place_counters(*this, 4, 6);
    tap("submitBtn");
    EXPECT_EQ(frame("timeOver"), 1);
}

TEST_F(counting_game, counters_fill_the_slots_in_order_until_an_area_is_full) {
    const point home = position("drag11");
    wait(100ms);
    // Ten tens fit, so the eleventh goes home, and drag12, the single one, takes hit11, the first
    // slot of the Ones.
    place_counters(*this, 11, 1);
    wait(1s);
    EXPECT_THAT(position("drag10"), is_at(position("hit10")));
    EXPECT_THAT(position("drag11"), is_at(home));
    EXPECT_THAT(position("drag12"), is_at(position("hit11")));

    drag("drag1", "drop_2");
    wait(1s);
    EXPECT_THAT(position("drag1"), is_at(position("hit1"))) << "a placed counter is locked";
}

TEST_F(counting_game, a_counter_goes_to_the_mat_that_its_middle_is_over) {
    struct drop {
        const char* counter;
        point middle;
        point rest;
    };
    // Tens reach from x 361 to 719 and Ones from 735 to 1093; both end at y 354, above the tray.
    for (const auto& [counter, middle, rest] : {
             // A middle at x 737 is just inside the Ones, 717 just inside the Tens; y 352 is just
             // above the lower end and 370 below it. The resting places are read before the first
             // drag, so drag4 and drag8 are expected back home.
             drop{"drag1", {737, 248}, position("hit11")},
             drop{"drag2", {717, 248}, position("hit1")},
             drop{"drag3", {552, 352}, position("hit2")},
             drop{"drag4", {622, 370}, position("drag4")},
             drop{"drag8", {902, 370}, position("drag8")},
         }) {
        drag(counter, middle);
        wait(1s);
        EXPECT_THAT(position(counter), is_at(rest)) << counter;
    }
}

TEST_F(counting_game, play_again_lies_over_no_counter) {
    EXPECT_THAT(lying_under(bounds("play_again"), "drag"), IsEmpty());
}

TEST_F(counting_game, the_clock_ends_the_board_with_its_verdict_but_without_a_cheer) {
    EXPECT_EQ(words("my_time"), "1:00");
    wait(51s);
    EXPECT_EQ(words("my_time"), "0:09");
    place_counters(*this, 4, 5);
    // 51 s and 8.9 s make 59.9 s, just short of the minute, and the next wait passes it.
    wait(8900ms);
    EXPECT_FALSE(sees("timeOver"));
    wait(1s);
    EXPECT_EQ(words("my_time"), "0:00");
    EXPECT_THAT(words("timeOver"), HasSubstr("Well done"));
    EXPECT_EQ(frame("right"), 1);

    tap("submitBtn");
    EXPECT_EQ(frame("right"), 2);
    tap("reloadBtn");
    EXPECT_EQ(frame("all2"), 16) << "the veil leaves the reload free";
}

TEST_F(counting_game, reloading_alternates_fresh_boards_on_one_clock) {
    const point home = position("drag1");
    for (const char* reload : {"reloadBtn", "reloadBtn1", "reloadBtn"}) {
        wait(10s);
        place_counters(*this, 1, 0);
        tap(reload);
        // Had the reload not restarted the clock, 55.7 s would have run and it would show 0:05.
        wait(45700ms);
        EXPECT_EQ(words("my_time"), "0:15");
        EXPECT_FALSE(sees("timeOver"));
        EXPECT_THAT(position("drag1"), is_at(home));
    }
    // The first board traces hit and the second hit_, so the entries show the reloads switching
    // between the two.
    EXPECT_THAT(run.take_trace(), ElementsAre("first_slide", "hit", "1", "second_slide", "hit_",
                                              "1", "first_slide", "hit", "1", "second_slide"));
}

TEST_F(counting_game, play_again_takes_nothing_but_an_empty_clip_off_the_second_board) {
    tap("submitBtn");
    wait(1s);
    tap("reloadBtn");
    const auto& children = at("all2").children();
    // Counted on a complete second board, to compare with the one that play_again opens below.
    const std::size_t whole = children.size();
    EXPECT_THAT(children[1]->children(), IsEmpty());

    tap("reloadBtn1");
    wait(1s);
    tap("submitBtn");
    wait(1s);
    tap("play_again");
    EXPECT_EQ(at("all2").children().size(), whole - 1);
    EXPECT_THAT(at("all2").children()[1]->children(), Not(IsEmpty()));
}

TEST_F(counting_game, copies_left_behind_stay_silent) {
    place_counters(*this, 4, 5);
    tap("submitBtn");
    tap("nxt_btn");  // leaves a cheer
    tap("nxt_btn");  // leaves a lead-in
    wait(1s);
    tap("reloadBtn");
    tap("nxt_btn");  // leaves a second board
    run.take_sounds();
    // Longer than the one-minute clock, so a left board whose clock went on would reach its end
    // within the wait.
    wait(70s);
    EXPECT_THAT(run.take_sounds(), IsEmpty());
}

}  // namespace
}  // namespace tamsel
