/*
 * Exercises the Goals and Teacher panels, whose body slides up from a closed to an open place in
 * one second, and one panel that fades in place instead. The fixture derives the clip paths from
 * the symbol and title in the table. Opening leaves the narration playing; the cross of a sliding
 * panel silences it, that of the fading one does not. The last tests cover taps in mid slide and
 * several panels open at once.
 */
#include "tests/support/visit.hpp"

namespace tamsel {
namespace {

// Stands in the slide column for the lesson's opening, which open_lesson reaches without a slide
// number.
constexpr int intro = 0;
constexpr bool hides_cross = true;

struct sliding_panel {
    int lesson;
    int slide;
    std::string symbol;
    std::string title;
    // Position of the body; y grows downwards, so the open place has the smaller y.
    point open;
    // Whether the cross is out of sight while the panel is closed.
    bool hides_cross = false;
    point closed{0, 47.05};
};

// The lesson is part of the name because LO_mov_8 occurs in lessons 2 and 4, and GoogleTest does
// not accept duplicate names.
void PrintTo(const sliding_panel& panel, std::ostream* out) {
    *out << "lesson" << panel.lesson << '_' << panel.symbol;
}

class each_sliding_panel : public course_visit, public testing::WithParamInterface<sliding_panel> {
protected:
    each_sliding_panel() {
        if (panel.slide == intro) {
            open_lesson(panel.lesson);
        } else {
            open_slide(panel.lesson, panel.slide);
        }
    }

    // Has to stay ahead of the members below, which are built from it in the order of declaration.
    // All of them are ready before the constructor's body runs.
    const sliding_panel& panel = GetParam();
    const std::string handle =
        panel.symbol + (panel.title == "Goals" ? "/LO_movBtn" : "/TG_movBtn");
    const std::string body = panel.symbol + "/Text_mov";
    const std::string cross = body + "/cross_btn";
};

TEST_P(each_sliding_panel, rises_over_the_narration_and_its_cross_silences_it) {
    EXPECT_EQ(words(handle), panel.title);
    EXPECT_THAT(position(body), is_at(panel.closed));
    EXPECT_EQ(sees(cross), !panel.hides_cross);

    tap(handle);
    EXPECT_TRUE(sees(cross));
    wait(900ms);
    // Still short of the open place at 900 ms and there at 1 s: together the two checks pin the
    // length of the slide.
    EXPECT_GT(position(body).y, panel.open.y);
    wait(100ms);
    EXPECT_THAT(position(body), is_at(panel.open));
    EXPECT_NE(voice(), "");

    tap(cross);
    EXPECT_EQ(voice(), "");
    EXPECT_EQ(sees(cross), !panel.hides_cross);
    wait(1s);
    EXPECT_THAT(position(body), is_at(panel.closed));
}

INSTANTIATE_TEST_SUITE_P(info_panel, each_sliding_panel,
                         testing::ValuesIn(std::vector<sliding_panel>{
                             {1, 1, "LO_mov_11", "Goals", {0, -145}},
                             {1, 1, "mnj_19", "Teacher", {30, -373}, hides_cross, {30, 23}},
                             {1, 6, "TG_mov_5", "Teacher", {0, -208}, hides_cross},
                             {2, 1, "LO_mov_8", "Goals", {0, -166}},
                             {3, intro, "TG_mov_13", "Teacher", {0, -337.95}, hides_cross},
                             {3, 1, "LO_mov_26", "Goals", {0, -267.2}},
                             {3, 4, "LO_mov_10", "Goals", {0, -355.95}},
                             {3, 10, "TG_mov_18", "Teacher", {0, -151}, hides_cross},
                             {3, 15, "TG_mov_10", "Teacher", {0, -214.95}, hides_cross},
                             {4, intro, "TG_mov_16", "Teacher", {0, -286.95}},
                             {4, 1, "LO_mov_8", "Goals", {0, -163}},
                             {4, 2, "LO_mov_7", "Goals", {0, -164}},
                             {4, 6, "TG_mov_12", "Teacher", {0, -152}},
                             {5, intro, "TG_mov_4", "Teacher", {0, -283.95}},
                             {6, intro, "TG_mov_1", "Teacher", {0, -276.95}},
                             {7, 1, "LO_mov_42", "Goals", {0, -425.95}},
                         }),
                         testing::PrintToStringParamName());

class info_panel : public course_visit {
protected:
    info_panel() { open_slide(1, 1); }
};

TEST_F(info_panel, the_fading_one_stays_in_place_and_leaves_the_narration_playing) {
    const std::string body = "ALO_movaa_29/Text_mov";
    const point place = position(body);
    EXPECT_FALSE(sees(body)) << "it must not blink on arrival";

    tap("ALO_movaa_29/LO_movBtn");
    wait(1s);
    EXPECT_EQ(opacity(body), 1) << "the tap overrules the fade of the set-up";
    EXPECT_THAT(position(body), is_at(place));

    tap(body + "/cross_btn");
    wait(900ms);
    EXPECT_TRUE(sees(body));
    wait(100ms);
    EXPECT_FALSE(at(body).look().visible);
    EXPECT_NE(voice(), "");
}

TEST_F(info_panel, the_latest_tap_turns_a_moving_body_back_from_where_it_is) {
    const std::string body = "mnj_19/Text_mov";
    tap("TG_movBtn");
    wait(500ms);
    const point part_way = position(body);
    tap("mnj_19/cross_btn");
    // The tap must not make the body jump to either end before it turns back.
    EXPECT_THAT(position(body), is_at(part_way));
    wait(500ms);
    EXPECT_GT(position(body).y, part_way.y);

    tap("TG_movBtn");
    EXPECT_TRUE(sees("mnj_19/cross_btn"));
    wait(1s);
    EXPECT_THAT(position(body), is_at({30, -373}));
}

TEST_F(info_panel, three_open_ones_outlast_a_step_and_each_cross_can_be_reached) {
    // A point and not a name, as the paged panel on this slide has a nxt_btn of its own.
    const point next_step = centre("reloadBtn") + point{80, 0};
    for (const char* handle : {"LO_mov_11/LO_movBtn", "ALO_movaa_29/LO_movBtn", "TG_movBtn"}) {
        tap(handle);
    }
    wait(1s);
    tap(next_step);
    // The slide's second step starts at frame 10, so the tap got through to the slide.
    EXPECT_EQ(frame("Pat1_S1"), 10);
    EXPECT_THAT(position("LO_mov_11/Text_mov"), is_at({0, -145}));

    for (const char* cross :
         {"mnj_19/cross_btn", "ALO_movaa_29/cross_btn", "LO_mov_11/cross_btn"}) {
        tap(cross);
    }
    wait(1s);
    EXPECT_THAT(position("mnj_19/Text_mov"), is_at({30, 23}));
    EXPECT_FALSE(sees("ALO_movaa_29/Text_mov"));
    EXPECT_THAT(position("LO_mov_11/Text_mov"), is_at({0, 47.05}));
}

}  // namespace
}  // namespace tamsel
