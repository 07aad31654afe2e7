/*
 * Reads single pixels and repainted areas of the lab scene to check what the painter draws.
 * seen_at repaints before it reads, so a test can change a clip and look at once. Tests of the
 * repainted areas call repaint themselves, and first need one full painting to compare with.
 */
#include "tests/support/lab.hpp"
#include "tests/support/pixels.hpp"

namespace tamsel {
namespace {

constexpr colour white = 0xFFFFFF;
constexpr colour red = 0xFF0000;
constexpr colour blue = 0x0000FF;

class painting : public lab_visit {
protected:
    painting() { app().activate(tween_plugin_set); }

    std::vector<rect> repaint() { return run.repaint(1130, 636); }

    colour seen_at(std::size_t x, std::size_t y, int width = 1130, int height = 636) {
        run.repaint(width, height);
        // Rows follow each other without gaps: (300, 400) in a picture 1130 wide is pixel 400 *
        // 1130 + 300 = 452300. The mask drops the top byte, so the rest compares with a plain
        // colour.
        return pixels_of(run.screen())[y * static_cast<std::size_t>(width) + x] & 0xFFFFFFU;
    }
};

TEST_F(painting, repaints_only_what_changed_and_is_not_covered) {
    repaint();
    wait(1s);
    EXPECT_THAT(repaint(), IsEmpty());

    get("carried").set_position({300, 400});
    // Only the place it left, a square of 100 around (100, 400), needs painting.
    EXPECT_THAT(repaint(), ElementsAre(rect{50, 350, 150, 450})) << "it has gone behind the cover";
    EXPECT_EQ(seen_at(300, 400), blue);

    get("carried").raise();
    EXPECT_EQ(seen_at(300, 400), red);

    get("clock").set_text("0:59");
    EXPECT_THAT(repaint(), ElementsAre(testing::Property(&rect::width, 120)));
    EXPECT_TRUE(matches_a_fresh_picture(run, 1130, 636));
}

TEST_F(painting, effects_act_on_a_clip_as_a_whole) {
    get("overlapping").set_opacity(0.5);
    EXPECT_EQ(seen_at(720, 400), seen_at(780, 400)) << "the red does not show through the blue";

    get("cover").tween({.tinted = tint{0x00FF00, 1}, .shadow = drop_shadow{0, 1, 20}}, 1s);
    wait(1s);
    EXPECT_EQ(seen_at(300, 400), 0x00FF00U);
    // A black shadow on white gives greys, whose three channels are equal, so the smaller number
    // is the darker pixel.
    EXPECT_LT(seen_at(352, 400), seen_at(357, 400)) << "the shadow thins outward";
    EXPECT_EQ(seen_at(380, 400), white);
}

TEST_F(painting, masks_windows_and_drawn_lines) {
    get("masked").set_mask(get("round_mask"));
    EXPECT_EQ(seen_at(950, 400), red);
    // This point is 35 across and 35 down from the last one, which makes it 49.5 away.
    EXPECT_EQ(seen_at(985, 435), white) << "outside the circle, though inside its box";
    EXPECT_EQ(seen_at(499, 400), red);
    EXPECT_EQ(seen_at(500, 400), white);

    const clip band = get("lab").add_shape("band");
    band.draw({{0, 600}, {200, 600}, {6, 0x0066CC}});
    EXPECT_EQ(seen_at(100, 601), 0x0066CCU);
    band.clear();
    EXPECT_EQ(seen_at(100, 601), white);
}

TEST_F(painting, nearer_is_larger_under_the_projection) {
    // At this field of view the viewer is 565 away, so at a depth of -282.5 all is twice as large.
    get("lab").set_projection({.field_of_view = 90, .centre = {100, 100}});
    get("film").attach_tracks("lasting", {{1, {spatial_transform{{}, {0, 0, -282.5}}}}});
    EXPECT_EQ(seen_at(190, 190), white);
    get("film").go_and_stop(2);
    // Doubled about (100, 100), this pixel shows what lay at (145, 145), and 205 across shows
    // 152.5, already past the red.
    EXPECT_EQ(seen_at(190, 190), red);
    EXPECT_EQ(seen_at(205, 190), white);
}

TEST_F(painting, picture_and_touches_agree_on_any_display) {
    for (const auto& [width, height] :
         {std::pair{1920, 1080}, {1024, 768}, {2560, 1080}, {600, 900}}) {
        const paint::viewport view(width, height);
        const auto colour_under = [&, w = width, h = height](point place) {
            const point pixel = view.to_display()(place);
            EXPECT_THAT(view.to_stage(pixel), is_at(place));
            return seen_at(static_cast<std::size_t>(pixel.x), static_cast<std::size_t>(pixel.y), w,
                           h);
        };
        // The cover ends at x = 350, so these two points lie 4 to either side of its edge.
        EXPECT_EQ(colour_under({346, 446}), blue) << width;
        EXPECT_EQ(colour_under({354, 446}), white) << width;
        EXPECT_NEAR(view.to_display()(stage_area).centre().x, width / 2.0, 1);
    }
}

}  // namespace
}  // namespace tamsel
