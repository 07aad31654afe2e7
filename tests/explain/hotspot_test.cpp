/*
 * Tests the question cards of lesson 1, each a symbol with a button that reveals the answer. The
 * parameterised test steps to a card, checks that it still shows its question, taps the button and
 * checks that the answer stays once all motion has ended. The other tests cover the hover light
 * and the closing by the slide's reload.
 */
#include "tests/support/visit.hpp"

namespace tamsel {
namespace {

struct hotspot_card {
    int slide;
    // How many taps on nxt_btn lead to the card; 0 stays on the first step.
    int step;
    std::string symbol;
    std::string button;
    int open_frame;
    std::string answer;
    /// Empty for one that lets the slide's narration run on.
    std::string says;
};

// GoogleTest builds the test's name from this text, so the symbols must be unique in the table and
// hold nothing but letters, digits and underscores.
void PrintTo(const hotspot_card& card, std::ostream* out) {
    *out << card.symbol;
}

class each_hotspot : public course_visit, public testing::WithParamInterface<hotspot_card> {};

TEST_P(each_hotspot, waits_for_a_tap_and_then_keeps_its_answer_in_view) {
    const hotspot_card& card = GetParam();
    open_slide(1, card.slide);
    tap("nxt_btn", card.step);
    wait(1s);
    // Kept from before the tap, since a card with an empty says must leave this very text playing.
    const std::string narration = voice();
    EXPECT_THAT(narration, HasSubstr("yellow card"));
    EXPECT_THAT(words(card.symbol), testing::EndsWith("?"));

    tap(card.symbol + "/" + card.button);
    EXPECT_THAT(voice(), HasSubstr(card.says.empty() ? narration : card.says));
    wait(30s);
    EXPECT_EQ(frame(card.symbol), card.open_frame);
    EXPECT_THAT(words(card.symbol), HasSubstr(card.answer));
    EXPECT_EQ(run.world().time_to_next_work(), std::nullopt) << "everything comes to rest";
}

INSTANTIATE_TEST_SUITE_P(
    hotspot, each_hotspot,
    testing::ValuesIn(std::vector<hotspot_card>{
        {2, 0, "Symbol7a_14", "btn_akok", 3, "The ones place 9 9 ones", ""},
        {2, 0, "Symbol9_12", "btn_shtan9", 3, "The 9 is worth 1 2 3 4 5 6 7 8 9", ""},
        {2, 1, "Symbol10_58", "btn_doshok", 3, "The tens place 4 4 tens", "means four tens"},
        {2, 1, "Symbol7_10", "btn_akok", 3, "The ones place 9 9 ones", "means nine ones"},
        {2, 1, "Symbol11_62", "btn_sthan4", 4, "The 4 is worth 10 20 30 40", "worth forty"},
        {3, 2, "Symbol9a_8", "btn_shtan9", 3, "The 9 is worth 90", "worth ninety"},
    }),
    testing::PrintToStringParamName());

using hotspot = course_visit;

TEST_F(hotspot, is_lit_for_as_long_as_the_mouse_is_over_it) {
    open_slide(1, 2);
    hover("btn_akok");
    wait(1s);
    EXPECT_EQ(frame("btn_akok"), 2);

    hover("btn_shtan9");
    wait(1s);
    EXPECT_EQ(frame("btn_akok"), 1);
    EXPECT_EQ(frame("btn_shtan9"), 2);
}

TEST_F(hotspot, opens_alone_and_is_closed_again_by_the_slides_reload) {
    open_slide(1, 2);
    tap("btn_akok");
    EXPECT_EQ(frame("Symbol7a_14"), 3);
    EXPECT_EQ(frame("Symbol9_12"), 1);

    tap("reloadBtn");
    EXPECT_EQ(frame("Symbol7a_14"), 1);
    // The second tap shows that a reload leaves the card ready to be opened again.
    tap("btn_akok");
    EXPECT_EQ(frame("Symbol7a_14"), 3);
}

}  // namespace
}  // namespace tamsel
