/*
 * Walks through the slides that are told in steps, forwards, backwards and by reload. The table
 * gives the frames on which the steps start and come to rest, and the fixture turns each entry
 * into the path of the clip that does the stepping. On the way forward the test records the voice
 * and text of each step, and on the way back it must meet the same ones.
 */
#include <set>

#include "tests/support/visit.hpp"

namespace tamsel {
namespace {

struct slide_steps {
    int lesson;
    int slide;
    /// The stepping clip, where it is not the root.
    std::string clip;
    std::vector<int> first_frames;
    /// Where they are not the first frames.
    std::vector<int> holding_frames{};

    // Gives names such as Pat2_S2, which serve both as the slide's root clip and as the test's
    // name.
    std::string unit() const { return numbered("Pat", lesson) + numbered("_S", slide); }
};

void PrintTo(const slide_steps& steps, std::ostream* out) {
    *out << steps.unit();
}

// A step can rest right before the next one starts, as on 9 before 10 in lesson 2 slide 2, or some
// frames earlier, as on 340 before 344 in lesson 2 slide 1.
std::vector<slide_steps> all_slides() {
    return {
        {1, 1, "", {1, 10, 20, 30, 40, 50}},
        {1, 2, "", {1, 10}},
        {1, 3, "", {1, 10, 20}},
        {1, 5, "", {1, 10, 21, 31, 41}},
        {2, 1, "", {1, 130, 344, 484, 491}, {129, 340, 483, 490, 520}},
        {2, 2, "", {1, 10, 31}, {9, 30, 39}},
        {3, 1, "Symbol1_1", {1, 30, 65, 242, 366}, {27, 61, 239, 363, 398}},
        {3, 2, "Symbol1_1", {1, 2, 3, 4, 5}},
        {3, 3, "Symbol1_1", {1, 2, 3, 4, 5, 6}},
        {3, 4, "", {1, 179}, {178, 352}},
        {3, 5, "", {1, 179}, {178, 387}},
        {3, 6, "", {1, 178}, {177, 435}},
        {3,
         15,
         "",
         {1, 90, 131, 172, 212, 253, 292, 327, 365, 402, 436, 471},
         {89, 130, 171, 211, 252, 291, 326, 364, 401, 435, 470, 508}},
        {4,
         1,
         "main_1",
         {1, 196, 255, 319, 377, 397, 433, 450, 478, 499, 509, 530},
         {195, 254, 318, 376, 396, 432, 449, 477, 498, 508, 529, 550}},
        {4, 3, "", {1, 32, 89}, {31, 88, 122}},
        {4, 4, "", {1, 2, 3, 4}},
        {4, 5, "", {1, 2, 3, 4}},
        {6, 1, "", {1, 225, 284, 339, 396, 462, 538}, {224, 283, 338, 395, 461, 537, 631}},
        {6,
         2,
         "",
         {1, 465, 539, 568, 640, 670, 749, 800, 870, 901, 938},
         {464, 538, 567, 639, 669, 748, 799, 869, 900, 937, 957}},
        {6, 3, "", {1, 37, 63, 105}, {36, 62, 104, 169}},
        {6, 4, "", {1, 139, 158, 324}, {138, 157, 323, 401}},
        {6, 5, "", {1, 105, 124, 252, 324}, {104, 123, 251, 322, 393}},
    };
}

class every_step_slide : public course_visit, public testing::WithParamInterface<slide_steps> {
protected:
    every_step_slide() { open_slide(GetParam().lesson, GetParam().slide); }

    bool is(std::string_view name) const { return unit == name; }

    const std::string unit = GetParam().unit();
    const std::string stepping = GetParam().clip.empty() ? unit : unit + "/" + GetParam().clip;
    // A paged panel has buttons of the same names, so these are taken from the timeline itself.
    const node& button(std::string_view name) const { return *at(stepping).child(name); }
    const node& next() const { return button(is("Pat2_S2") ? "btn_next" : "nxt_btn"); }
    const node& previous() const { return button(is("Pat2_S2") ? "btn_prev" : "pre_btn"); }

    void expect_look(const node& shown, bool at_its_end) const {
        // Slides 4 and 5 of lesson 4 keep a button in view at opacity 0.3 where it leads nowhere;
        // the others hide it.
        const bool dims = is("Pat4_S4") || is("Pat4_S5");
        EXPECT_EQ(shown.look().visible, dims || !at_its_end);
        EXPECT_EQ(shown.look().opacity, dims && at_its_end ? 0.3 : 1);
    }
};

TEST_P(every_step_slide, shows_each_step_alone_from_either_side) {
    const auto& first = GetParam().first_frames;
    const auto& holding = GetParam().holding_frames.empty() ? first : GetParam().holding_frames;
    // The voice is read at the start of the step and the words at its end. The two minutes between
    // show that the clip stops on its holding frame and does not run on into the next step.
    const auto visit_step = [&](std::size_t step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(frame(stepping), first[step]);
        expect_look(previous(), step == 0);
        expect_look(next(), step + 1 == first.size());
        const std::string spoken = voice();
        EXPECT_NE(spoken, "");
        wait(2min);
        EXPECT_EQ(frame(stepping), holding[step]);
        return std::pair(spoken, words(stepping));
    };

    std::vector<std::pair<std::string, std::string>> forward;
    for (std::size_t step = 0; step < first.size(); ++step) {
        // The first round taps zero times, so the step on which the slide opens is checked too.
        tap(next(), step > 0 ? 1 : 0);
        forward.push_back(visit_step(step));
    }
    EXPECT_EQ(std::set(forward.begin(), forward.end()).size(), first.size()) << "no two alike";
    // The comparison comes before the decrement, so with 6 steps the body sees 4, 3, 2, 1, 0 and
    // never the wrapped value of the unsigned index.
    for (std::size_t step = first.size() - 1; step-- > 0;) {
        tap(previous());
        EXPECT_EQ(visit_step(step), forward[step]);
    }
}

TEST_P(every_step_slide, reload_starts_over_from_any_step) {
    if (is("Pat2_S2")) {
        EXPECT_FALSE(has("reloadBtn"));
        return;
    }
    const std::string opening = voice();
    // Reload is tried on the first step and on the second, each time after a minute in which the
    // step can play on.
    for (const int steps_on : {0, 1}) {
        wait(1s);
        tap(next(), steps_on);
        EXPECT_EQ(frame(stepping) == GetParam().first_frames[1], steps_on == 1);
        wait(1min);
        tap("reloadBtn");
        EXPECT_EQ(frame(stepping), 1);
        EXPECT_EQ(voice(), opening);
    }
}

INSTANTIATE_TEST_SUITE_P(course, every_step_slide, testing::ValuesIn(all_slides()),
                         testing::PrintToStringParamName());

using step_slide = course_visit;

TEST_F(step_slide, a_dimmed_end_silences_and_slide_4_of_lesson_4_drops_its_hand_there) {
    for (const int slide : {4, 5}) {
        open_slide(4, slide);
        // Three taps reach the last of the four steps; the fourth falls on the dimmed button and
        // silences the voice.
        tap("nxt_btn", 4);
        EXPECT_EQ(voice(), "");
        tap("pre_btn", 2);
        // Now on the second step, slide 4 still lacks the hand cursor although the button is no
        // longer dimmed; it returns on the first step.
        EXPECT_EQ(at("nxt_btn").hand_cursor(), slide == 5);
        tap("pre_btn");
        EXPECT_TRUE(at("nxt_btn").hand_cursor());
    }
}

}  // namespace
}  // namespace tamsel
