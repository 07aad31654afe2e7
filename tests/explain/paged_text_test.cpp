/*
 * Turns the pages of the panels that have several. Each test starts with the panel open on slide 1
 * of its lesson; a tap on an arrow starts a short run of frames to the one on which the
 * neighbouring page rests. Covered are the way to the last page and back, quick taps in mid turn,
 * and reopening after the cross.
 */
#include "tests/support/visit.hpp"

namespace tamsel {
namespace {

struct paged_panel {
    int lesson;
    std::string symbol;
    std::string handle;
    /// Of the pages that can be reached.
    std::vector<int> holding_frames;
};

void PrintTo(const paged_panel& panel, std::ostream* out) {
    *out << "lesson" << panel.lesson;
}

class paged_text : public course_visit, public testing::WithParamInterface<paged_panel> {
protected:
    paged_text() {
        open_slide(panel.lesson, 1);
        open_panel();
    }

    void open_panel() {
        tap(panel.symbol + "/" + panel.handle);
        wait(1s);
    }

    // Pages count from 1. The wait lets a turn finish, and an arrow must be hidden where it has no
    // page to lead to.
    void expect_to_rest_on_page(std::size_t page) {
        const std::size_t pages = panel.holding_frames.size();
        wait(1s);
        EXPECT_EQ(frame(body), panel.holding_frames[page - 1]);
        EXPECT_THAT(texts(body), Contains(std::to_string(page) + " of " + std::to_string(pages)));
        EXPECT_EQ(sees(previous), page > 1);
        EXPECT_EQ(sees(next), page < pages);
    }

    const paged_panel& panel = GetParam();
    const std::string body = panel.symbol + "/Text_mov";
    const std::string next = body + "/nxt_btn";
    const std::string previous = body + "/pre_btn";
};

TEST_P(paged_text, turns_to_its_last_page_and_back) {
    std::size_t page = 1;
    expect_to_rest_on_page(page);
    while (page < panel.holding_frames.size()) {
        tap(next);
        expect_to_rest_on_page(++page);
    }
    while (page > 1) {
        tap(previous);
        expect_to_rest_on_page(--page);
    }
}

TEST_P(paged_text, quick_turns_move_one_page_each_and_leave_the_slide_alone) {
    const std::string narration = voice();
    // Without this, silence before and after would pass as an untouched narration.
    ASSERT_NE(narration, "");
    for (int round = 0; round < 3; ++round) {
        tap(next);
        // Page 2 starts to turn in at frame 10 and would rest on 19; the tap back comes before
        // that.
        EXPECT_EQ(frame(body), 10);
        tap(previous);
        EXPECT_EQ(frame(body), 1);
    }
    EXPECT_EQ(voice(), narration);
}

TEST_P(paged_text, opens_again_on_the_page_on_which_it_was_closed) {
    tap(next);
    tap(body + "/cross_btn");
    wait(1s);
    open_panel();
    expect_to_rest_on_page(2);
}

INSTANTIATE_TEST_SUITE_P(each, paged_text,
                         testing::ValuesIn(std::vector<paged_panel>{
                             {1, "mnj_19", "TG_movBtn", {1, 19}},
                             {2, "LO_mov_8", "LO_movBtn", {1, 19}},
                             {7, "LO_mov_42", "LO_movBtn", {1, 19, 28}},
                         }),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace tamsel
