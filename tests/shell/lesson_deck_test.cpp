/*
 * Walks the seven lessons by touch and mouse, and checks which units are loaded and in what order,
 * how the deck's buttons look and which sounds start. Tests begin with open_lesson, open_menu or
 * open_slide, which go home first, so one test can pass through several lessons.
 */
#include "tests/support/visit.hpp"

namespace tamsel {
namespace {

using deck = course_visit;

TEST_F(deck, walks_its_slides_there_and_back_keeping_only_the_one_shown) {
    const std::array slide_counts{7, 6, 15, 10, 1, 7, 6};
    for (int lesson = 0; const int slides : slide_counts) {
        const std::string name = numbered("Pat", ++lesson);
        const auto expect_slide = [&](int slide) {
            const std::string unit = name + numbered("_S", slide);
            EXPECT_TRUE(has(numbered("my_loadar_", slide) + "/" + unit)) << unit;
            EXPECT_THAT(units(), testing::Each(AnyOf("index", name, testing::StartsWith(unit))));
            // Next is dim on the last slide. Previous is dim only on the first slide of lesson 7,
            // since in the other lessons it leads on to the menu.
            EXPECT_EQ(opacity("nxt_Btn"), slide == slides ? 0.3 : 1) << unit;
            EXPECT_EQ(opacity("pre_Btn"), lesson == 7 && slide == 1 ? 0.3 : 1) << unit;
        };

        open_slide(lesson, 1);
        for (int slide = 1; slide <= slides; ++slide) {
            expect_slide(slide);
            tap("nxt_Btn");
        }
        // The last tap above fell on the dimmed button, so the way back starts on the same slide.
        for (int slide = slides; slide >= 1; --slide) {
            expect_slide(slide);
            tap("pre_Btn");
        }
        EXPECT_EQ(units().back(), lesson == 7 ? "Pat7_S1" : name + "_manuBG");
    }
}

TEST_F(deck, goes_between_intro_and_menu_and_each_tap_acts_once) {
    open_lesson(2);
    tap("intropre_Btn");
    for (int round = 0; round < 3; ++round) {
        EXPECT_THAT(units(), ElementsAre("index", "Pat2", "Pat2_intro"));
        EXPECT_FALSE(has("nxt_Btn"));
        tap("intronxt_Btn");
        EXPECT_THAT(units(), ElementsAre("index", "Pat2", "Pat2_manuBG"));
        EXPECT_THAT(voice(), HasSubstr("green button"));
        tap("pre_Btn");
    }
    tap("intronxt_Btn");
    tap("nxt_Btn");
    EXPECT_THAT(units(), ElementsAre("index", "Pat2", "Pat2_S1"));
}

TEST_F(deck, a_dimmed_button_hovers_but_leaves_the_voice_speaking) {
    open_slide(7, 6);
    // The mouse has to leave the button first, and the sounds so far are taken away, so that the
    // last check hears only the hover and the tap.
    hover(point{0, 0});
    wait(1s);
    run.take_sounds();
    hover("nxt_Btn");
    EXPECT_EQ(frame("nxt_Btn"), 2);
    tap("nxt_Btn");
    EXPECT_NE(voice(), "");
    EXPECT_THAT(run.take_sounds(), IsEmpty());
}

TEST_F(deck, the_menu_panel_slides_out_and_turns_back_from_where_it_is) {
    open_menu(1);
    EXPECT_FALSE(sees("arrow_mc2"));
    tap("arrow_mc");
    EXPECT_FALSE(sees("arrow_mc"));
    wait(500ms);
    EXPECT_THAT(position("rollover_body"), is_at({-84.675, 50}));

    tap("arrow_mc2");
    wait(500ms);
    // Half the time covers three quarters of the way. From -84.675 to -338.7 is 254.025, and 0.75
    // of that is 190.519, which ends at -275.194.
    EXPECT_THAT(position("rollover_body"), is_at({-275.194, 50}));
    wait(500ms);
    EXPECT_THAT(position("rollover_body"), is_at({-338.7, 50}));
    EXPECT_TRUE(sees("arrow_mc") && at("arrow_mc").hand_cursor());
    EXPECT_NE(voice(), "");
}

TEST_F(deck, the_menu_entry_leaves_the_background_loaded_until_home) {
    open_menu(4);
    tap("arrow_mc");
    wait(1s);
    tap("button1");
    EXPECT_THAT(units(), ElementsAre("index", "Pat4", "Pat4_manuBG", "Pat4_S1"));
    EXPECT_FALSE(has("Pat4_manuBG") || has("rollover_body"));

    tap("pre_Btn");
    // Going back loads a second background beside the first, and its panel starts closed.
    EXPECT_THAT(units(), ElementsAre("index", "Pat4", "Pat4_manuBG", "Pat4_manuBG"));
    EXPECT_THAT(position("rollover_body"), is_at({-338.7, 50}));
    go_home();
    EXPECT_THAT(units(), ElementsAre("index"));
}

TEST_F(deck, taps_that_come_faster_than_units_arrive_show_only_the_last) {
    // Unlike learner::tap, this passes no time, so no requested unit arrives between two taps.
    const auto tap_at_once = [this](std::string_view name) {
        const point place = centre(std::string(name));
        run.world().finger_down(0, place);
        run.world().finger_up(0, place);
    };
    open_slide(3, 1);
    run.take_sounds();
    for (int count = 0; count < 8; ++count) {
        tap_at_once("nxt_Btn");
    }
    wait({});
    EXPECT_THAT(units(), ElementsAre("index", "Pat3", "Pat3_S9"));
    EXPECT_EQ(run.take_sounds().size(), 1U);

    // The slide requested here must not turn up after home has been tapped.
    tap_at_once("nxt_Btn");
    tap_at_once("home_Btn_4");
    wait(1s);
    EXPECT_THAT(units(), ElementsAre("index"));
}

}  // namespace
}  // namespace tamsel
