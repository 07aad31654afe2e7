/*
 * Plays the slide that open_slide(3, 11) opens and checks it by its frames, buttons, speech and
 * positions. The first test tries every balloon on each of the five screens before solving it and
 * moving on. The others cover going back and reloading, holding and sliding a finger, and the
 * balloons' endless drift. The constructor opens the slide anew for each test, so none depends on
 * another.
 */
#include <set>

#include "tests/support/solutions_picks.hpp"
#include "tests/support/visit.hpp"

namespace tamsel {
namespace {

class number_pick : public course_visit {
protected:
    number_pick() { open_slide(3, 11); }

    static std::string balloon(int number) { return numbered("numMC_", number); }
};

TEST_F(number_pick, only_the_number_asked_for_is_right_and_its_place_varies) {
    std::set<int> places;
    // Listed in the order the slide asks, because each round ends with a tap on "nxt_btn" and the
    // next one expects the following answer.
    for (const std::string answer : {"64", "80", "89", "67", "97"}) {
        SCOPED_TRACE(answer);
        EXPECT_EQ(frame("Ans_mov"), 1);
        EXPECT_EQ(sees("pre_btn"), answer != "64");
        EXPECT_EQ(sees("nxt_btn"), answer != "97");
        const double answer_x = centre(showing(answer, "Pat3_S11")).x;
        // The answer's place counted from the left: with two balloons further left it ends at 2.
        int further_left = 0;
        for (int number = 1; number <= 5; ++number) {
            tap(balloon(number));
            const bool right = words(balloon(number)) == answer;
            EXPECT_EQ(frame("Ans_mov"), right ? 2 : 3);
            EXPECT_THAT(voice(), testing::StartsWith(right ? "Yes!" : "Not that one."));
            further_left += centre(balloon(number)).x < answer_x ? 1 : 0;
        }
        places.insert(further_left);
        solve_number_pick_screen(*this);
        EXPECT_THAT(words("Ans_mov"), testing::AllOf(HasSubstr("Yes!"), HasSubstr(answer)));
        tap("nxt_btn");
    }
    // Five screens give five counts, so a size of 5 means that no two screens share a place.
    EXPECT_EQ(places.size(), 5);
}

TEST_F(number_pick, previous_and_reload_clear_the_verdict_and_ask_again) {
    solve_number_pick(*this);
    tap("pre_btn");
    EXPECT_EQ(frame("Ans_mov"), 1);
    EXPECT_THAT(voice(), HasSubstr("between sixty-six"));

    // The first reload lands on the first screen, which is where the second round starts from.
    for (const char* from : {"a later screen", "the first screen"}) {
        SCOPED_TRACE(from);
        tap(balloon(2));
        tap("reloadBtn");
        EXPECT_EQ(frame("Pat3_S11"), 1);
        EXPECT_EQ(frame("Ans_mov"), 1);
        EXPECT_THAT(voice(), HasSubstr("Find sixty-four"));
    }
}

TEST_F(number_pick, balloons_wait_under_a_finger_and_drift_on_when_it_lifts) {
    wait_frames(10);
    press(balloon(1));
    wait(1s);
    move_to(balloon(2));
    wait(1s);
    // Ten frames on from frame 1; the two seconds under a finger add nothing.
    EXPECT_EQ(frame("All_numMC"), 11);
    lift(balloon(2));
    wait_frames(5);
    EXPECT_EQ(frame("All_numMC"), 16);
    EXPECT_EQ(frame("Ans_mov"), 1) << "sliding between balloons picks neither";
}

TEST_F(number_pick, balloons_loop_without_touching_or_leaving_the_card) {
    // Sixty steps of 250 ms sample 15 seconds of the drift.
    for (int moment = 0; moment < 60; ++moment) {
        wait(250ms);
        for (int one = 1; one <= 5; ++one) {
            const rect box = at(balloon(one)).bounds_on_stage();
            ASSERT_TRUE(box.left > 20 && box.right < 1110 && box.top > 140 && box.bottom < 420);
            // Looks only at lower numbers, so each of the ten pairs is compared once.
            for (int other = 1; other < one; ++other) {
                ASSERT_FALSE(
                    clip(*run.find(balloon(one))).overlaps(clip(*run.find(balloon(other)))));
            }
        }
    }
    EXPECT_NE(run.world().time_to_next_work(), std::nullopt);
}

}  // namespace
}  // namespace tamsel
