/*
 * Checks the slide where two even and two odd groups are told apart. Each group has marks of its
 * own, and the fixture lists those in view, so a test can compare all of them at once. The tests
 * cover a tap before the groups are ready, the answer of each group by itself, and answers that
 * overlap or are asked for again.
 */
#include "tests/support/solutions_even_odd.hpp"
#include "tests/support/visit.hpp"

namespace tamsel {
namespace {

class jor_bijor : public course_visit {
protected:
    void SetUp() override { open_slide(4, 2); }

    std::vector<std::string> marks_seen() const {
        // This order is the order of the result, so expected lists have to follow it.
        std::vector<std::string> seen{"rightans", "right1", "rightans1",
                                      "right2",   "wrong1", "wrong2"};
        // Asks first whether the mark exists, and looks for it only then.
        std::erase_if(seen, [this](const std::string& mark) { return !has(mark) || !sees(mark); });
        return seen;
    }
};

TEST_F(jor_bijor, nothing_answers_while_the_groups_arrive) {
    // Leads from frame 1 to 23, one short of frame 24, where the slide comes to rest.
    wait_frames(22);
    tap("jor1");
    wait(1s);
    EXPECT_EQ(frame("Pat4_S2"), 24);
    EXPECT_THAT(marks_seen(), IsEmpty());
    EXPECT_THAT(voice(), HasSubstr("Tap the two even groups"));
}

TEST_F(jor_bijor, a_press_shows_what_its_own_group_is) {
    struct group {
        std::string name;
        std::string caption;
        std::vector<std::string> marks;
        std::string verdict;
        std::string said;
    };
    for (const group& each : {
             group{"jor1", "6 ducks", {"rightans1", "right2"}, "6 is even", "group is even"},
             group{"jor2", "8 apples", {"rightans", "right1"}, "8 is even", "group is even"},
             group{"bijor", "5 balls", {"wrong1"}, "5 is odd", "group is odd"},
             group{"bijor1", "7 stars", {"wrong2"}, "7 is odd", "group is odd"},
         }) {
        SCOPED_TRACE(each.name);
        // Opened anew for each group, so no marks are left from the one before.
        open_slide(4, 2);
        wait(1s);
        EXPECT_EQ(words(each.name), each.caption);

        press(each.name);
        EXPECT_THAT(voice(), HasSubstr(each.said));
        wait(250ms);
        // The mark is already fading in while the pointer is down, and lifting it elsewhere does
        // not call the answer off.
        EXPECT_NEAR(opacity(each.marks.front()), 0.875, 0.01);
        lift(point{565, 40});
        wait(250ms);
        EXPECT_EQ(marks_seen(), each.marks);
        EXPECT_EQ(words(each.marks.back()), each.verdict);
        // The verdict has to lie on the group that was pressed, not on a neighbour.
        EXPECT_TRUE(at(each.name).bounds_on_stage().contains(centre(each.marks.back())));
    }
}

TEST_F(jor_bijor, marks_stay_and_a_marked_group_answers_again) {
    solve_jor_bijor(*this);
    // An odd group pressed during the praise for an even one leaves that praise on the screen.
    tap("bijor");
    EXPECT_THAT(words("Right_MC"), HasSubstr("partner")) << "the other answer runs on";
    wait(20s);
    // `wrong2` is missing because `bijor1` was not pressed.
    EXPECT_THAT(marks_seen(), ElementsAre("rightans", "right1", "rightans1", "right2", "wrong1"));
    EXPECT_EQ(words("Right_MC") + words("Wrong_MC"), "");

    tap("jor2");
    EXPECT_THAT(words("Right_MC"), HasSubstr("partner"));
    EXPECT_THAT(voice(), HasSubstr("group is even"));
    EXPECT_EQ(opacity("rightans"), 1);
}

}  // namespace
}  // namespace tamsel
