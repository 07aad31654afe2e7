/*
 * Checks slides on which a line is drawn from a start card to the partner that shows the same
 * number. A press on a start card puts line_mov1 back to frame 1 and starts a band in Line_draw
 * that follows the pointer. The lift removes the band, and on a partner card it also picks the
 * frame of line_mov1 and the voice.
 */
#include "tests/support/reading.hpp"
#include "tests/support/solutions_drag.hpp"
#include "tests/support/visit.hpp"

namespace tamsel {
namespace {

class line_join : public course_visit {
protected:
    const std::vector<segment>& band() const {
        return std::get<drawn_shape>(at("Line_draw").art()).lines;
    }

    static constexpr point nowhere{565, 380};
};

TEST_F(line_join, cards_that_show_the_same_number_join_and_no_others_do) {
    struct slide_case {
        int lesson;
        int slide;
        std::vector<int> numbers;
        // Frame 1 shows no outcome and the pairs take the frames from 2 on, so the wrong answer
        // comes after them: 4 pairs use 2 to 5 and leave 6.
        int wrong_frame;
    };
    for (const auto& [lesson, slide, numbers, wrong_frame] : {
             slide_case{3, 7, {52, 67, 76, 80}, 6},
             slide_case{3, 10, {58, 70, 85, 93}, 6},
             slide_case{3, 13, {54, 59, 61, 66, 72, 77, 83, 88, 95, 100}, 12},
             slide_case{7, 1, {11, 12, 13, 14, 15, 16, 17, 18, 19}, 11},
         }) {
        open_slide(lesson, slide);
        const auto pairs = pairs_to_join(*this);
        ASSERT_EQ(pairs.size(), numbers.size());
        for (std::size_t pair = 0; pair < pairs.size(); ++pair) {
            const auto [start, partner] = pairs[pair];
            EXPECT_EQ(number_shown(*this, start), numbers[pair]);
            // From y 510 down the band no longer follows the pointer, so the cards have to end
            // above that.
            EXPECT_LT(at(start).bounds_on_stage().bottom, 510);
            EXPECT_LT(at(partner).bounds_on_stage().bottom, 510);

            // The wrong partner is that of the next pair, and the last pair wraps to the first.
            // Trying it before the right one also shows that a mistake does not use up the start
            // card.
            drag(start, pairs[(pair + 1) % pairs.size()].second);
            EXPECT_EQ(frame("line_mov1"), wrong_frame);
            EXPECT_THAT(voice(), AllOf(HasSubstr("Not that one"), Not(HasSubstr("Yes"))));
            drag(start, partner);
            EXPECT_THAT(voice(), HasSubstr("Yes"));
            EXPECT_EQ(frame("line_mov1"), pair + 2);
            EXPECT_THAT(words("line_mov1"), HasSubstr(std::to_string(numbers[pair])));
        }
    }
}

TEST_F(line_join, the_last_outcome_stays_until_a_start_item_is_pressed) {
    open_slide(3, 7);
    drag("box1", "hit_box5");
    EXPECT_EQ(words("hit_box5"), "25");
    EXPECT_THAT(words("line_mov1"), HasSubstr("Try again"));

    solve_line_join(*this);
    // Neither drag begins on a start card, so the last pair's sentence must survive both.
    drag(nowhere, "hit_box1");
    drag("hit_box1", "box1");
    wait(10s);
    EXPECT_EQ(words("line_mov1"), "8 tens and 0 ones make 80.");

    drag("box2", nowhere);
    EXPECT_EQ(frame("line_mov1"), 1);
}

TEST_F(line_join, presses_and_right_joins_are_traced) {
    open_slide(3, 10);
    drag("box2", "hit_box2");
    drag("box2", "hit_box3");
    // A press gives the first entry and a right join the second, so the drag to hit_box3 adds just
    // one.
    EXPECT_THAT(run.take_trace(),
                ElementsAre("massage value is: 1", "box2 value is: 2", "massage value is: 1"));

    open_slide(7, 1);
    drag("box_3", "hit_3");
    EXPECT_THAT(run.take_trace(), ElementsAre("box_3 value is: 1", "box_3 value is: 2"));
}

TEST_F(line_join, the_band_is_one_segment_that_stays_out_of_the_bar) {
    open_slide(3, 7);
    press("box1");
    // The last point is already in the bar, so the band's end stays at the one before, at y 509.
    for (const point place : {point{400, 400}, point{500, 509}, point{600, 510}}) {
        move_to(place);
    }
    ASSERT_EQ(band().size(), 1);
    EXPECT_THAT(band()[0].from, is_at(centre("box1")));
    EXPECT_THAT(band()[0].to, is_at({500, 509}));

    move_to(nowhere);
    EXPECT_THAT(band().at(0).to, is_at(nowhere));
}

TEST_F(line_join, bad_input_leaves_no_band) {
    open_slide(3, 7);
    press("box1");
    move_to(nowhere);
    press("hit_box1", 1);
    lift("hit_box1", 1);
    EXPECT_EQ(frame("line_mov1"), 1) << "a second finger joins nothing";
    lift(point{-200, 100});
    EXPECT_THAT(band(), IsEmpty());

    press("box1");
    move_to(nowhere);
    run.world().lose_focus();
    hover("hit_box1");
    EXPECT_THAT(band(), IsEmpty());
}

TEST_F(line_join, the_panel_turns_its_three_pages_and_joins_nothing) {
    open_slide(7, 1);
    tap("LO_movBtn");
    wait(1s);
    for (const char* page : {"1 of 3", "2 of 3", "3 of 3"}) {
        EXPECT_THAT(texts("Text_mov"), Contains(page));
        tap("Text_mov/nxt_btn");
        wait(1s);
    }
    tap("cross_btn");
    // A join of either kind would have moved line_mov1 off frame 1.
    EXPECT_EQ(frame("line_mov1"), 1);
}

}  // namespace
}  // namespace tamsel
