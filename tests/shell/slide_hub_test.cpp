/*
 * Tests slides that hold sub-slides of their own, lettered from A and stepped through with pre_btn
 * and nxt_btn. The fixture's copies() reads the live sub-slides from units(), which shows whether
 * a hub unloads what it leaves or keeps it loaded.
 */
#include "tests/support/visit.hpp"

namespace tamsel {
namespace {

class hub : public course_visit {
protected:
    /// The letters of the live sub-slides, the oldest first.
    std::string copies() const {
        // Skips index, the lesson and the hub itself, so a hub must be open. Units ending in
        // Pat2_S3D and Pat2_S3A give "DA".
        const auto all = units();
        std::string letters;
        for (auto unit = all.begin() + 3; unit != all.end(); ++unit) {
            letters += unit->back();
        }
        return letters;
    }

    /// The button's opacity, or -1 if it is hidden.
    double look_of(const std::string& button) const {
        return at(button).look().visible ? opacity(button) : -1;
    }
};

TEST_F(hub, each_walks_its_sub_slides_and_marks_its_ends) {
    struct member {
        int lesson, slide, count;
        double first_previous, last_next;
        std::string left_alive;
    };
    for (const member& each : std::to_array<member>({
             {1, 6, 5, 0.2, 0.2, "ABCDE"},
             {1, 7, 5, 0.2, 0.2, "ABCDE"},
             {5, 1, 6, 0.2, 0.2, "ABCDEF"},
             {2, 3, 8, -1, 0, "H"},
             {2, 4, 6, -1, -1, "F"},
             {4, 9, 2, 0.3, 0.3, "B"},
             {4, 10, 2, 0.3, 0.3, "B"},
         })) {
        const std::string name = numbered("Pat", each.lesson) + numbered("_S", each.slide);
        SCOPED_TRACE(name);
        open_slide(each.lesson, each.slide);
        // A tap on previous at the first sub-slide must change nothing, which step 1 then checks.
        tap("pre_btn");
        for (int step = 1; step <= each.count; ++step) {
            // '@' comes just before 'A', so step 1 gives A and step 5 gives E.
            EXPECT_TRUE(has(name + numbered("/my_loadar_", step) + "/" + name +
                            static_cast<char>('@' + step)));
            EXPECT_EQ(look_of("pre_btn"), step == 1 ? each.first_previous : 1);
            EXPECT_EQ(look_of("nxt_btn"), step == each.count ? each.last_next : 1);
            tap("nxt_btn");
        }
        EXPECT_EQ(copies(), each.left_alive);

        // This is the deck's pre_Btn, not the hub's pre_btn, and leaving must unload every
        // sub-slide.
        tap("pre_Btn");
        EXPECT_THAT(units(), Not(Contains(testing::StartsWith(name))));
    }
}

TEST_F(hub, a_tap_with_nowhere_to_go_silences_a_frame_hub_but_not_a_label_hub) {
    open_slide(5, 1);
    ASSERT_NE(voice(), "");
    tap("pre_btn");
    EXPECT_EQ(voice(), "");

    open_slide(4, 9);
    tap("pre_btn");
    EXPECT_NE(voice(), "");
}

TEST_F(hub, only_lesson_5s_next_has_no_hover_look) {
    // The third number is the frame expected under the mouse: 2 for a hover look, 1 for none.
    for (const auto& [lesson, slide, hovered] : {std::array{1, 6, 2}, {5, 1, 1}}) {
        open_slide(lesson, slide);
        hover("nxt_btn");
        EXPECT_EQ(frame("nxt_btn"), hovered);
        EXPECT_TRUE(run.world().input().over_hand_cursor());
    }
}

TEST_F(hub, reload_unloads_nothing) {
    open_slide(2, 3);
    // Each step unloads the one before, so only D is left when reload adds an A.
    tap("nxt_btn", 3);
    tap("reloadBtn");
    EXPECT_EQ(copies(), "DA");
    tap("reloadBtn");
    EXPECT_EQ(copies(), "DAA");
    tap("nxt_btn");
    EXPECT_EQ(copies(), "DAB") << "only the newest copy of A has gone";
}

TEST_F(hub, copies_left_behind_run_on_but_keep_no_pixels_and_stay_silent) {
    const auto pixels_at_rest = [this] {
        run.take_sounds();
        wait(1min);
        EXPECT_THAT(run.take_sounds(), IsEmpty());
        run.repaint(565, 318);
        return run.painter().bytes_kept();
    };

    open_slide(5, 1);
    const std::size_t one_sheet = pixels_at_rest();
    // Five steps on and five back end on A again, so the painter must keep as much as it did for a
    // single A.
    tap("nxt_btn", 5);
    tap("pre_btn", 5);
    EXPECT_EQ(copies(), "ABCDEFEDCBA");
    EXPECT_EQ(pixels_at_rest(), one_sheet);

    open_slide(4, 9);
    const std::size_t one_board = pixels_at_rest();
    // Holds the first copy's own clip, since after the reloads newer copies have clips of that
    // name too.
    const clip covered(*run.find("Pat4_S9A/numMC_2"));
    tap("numMC_2");
    tap("reloadBtn", 3);
    EXPECT_EQ(pixels_at_rest(), one_board);
    EXPECT_EQ(covered.frame(), 2);
}

}  // namespace
}  // namespace tamsel
