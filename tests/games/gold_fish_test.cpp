/*
 * Follows two fish along the timeline of the Gold_fish clip. The fixture starts the slide, and
 * swim_to then steps the clock until a wanted frame shows. One test holds the fish against
 * transforms listed for chosen frames; the other looks for leaps and strays over 700 frames.
 */
#include "tests/support/visit.hpp"

namespace tamsel {
namespace {

class gold_fish : public course_visit {
protected:
    gold_fish() {
        open_slide(4, 8);
        tap("Start_btn");
        wait(1s);
    }

    // Returns at once if the frame is already showing, and loops for ever if the clip never
    // reaches it.
    void swim_to(int wanted) {
        while (frame("Gold_fish") != wanted) {
            wait_frames(1);
        }
    }
};

TEST_F(gold_fish, follow_their_tracks_on_every_pass) {
    struct sighting {
        int frame;
        std::string fish;
        transform flat;
        double depth = 0;
    };
    // The frames rise, so a pass needs one run of the timeline, and the second waits for 183 to
    // come round again.
    const auto sightings = std::to_array<sighting>({
        {183, "first_fish", {-0.500656, -0.721191, -0.632446, 0.439026, 376.55, -30.8}},
        {231, "first_fish", {-0.4987, -0.5865, -0.5865, 0.4987, 394.84, -14.86}},
        {280, "second_fish", {0.455261, -0.620865, 0.620865, 0.455261, 83.5, -21.75}},
        {321, "first_fish", {-0.670425, -0.37851, -0.37851, 0.670425, 398.05, -9.3}},
        {327, "first_fish", {-0.6339, -0.37851, -0.357888, 0.670425, 407.7095, -9.3}, -57.723236},
        {413, "second_fish", {-0.667874, -0.584869, -0.377069, 0.553925, 156.92, -30.85}, 9.848598},
    });
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& [when, fish, flat, depth] : sightings) {
            SCOPED_TRACE(when);
            swim_to(when);
            ASSERT_NE(at(fish).tracked(), nullptr);
            const spatial_transform& seen = *at(fish).tracked();
            // Corners turn a matrix error into a distance: an entry off by 0.0005 moves a corner
            // 100 away by 0.05, the limit.
            for (const point corner : rect{0, 0, 100, 100}.corners()) {
                const point miss = seen.flat(corner) - flat(corner);
                EXPECT_LT(std::hypot(miss.x, miss.y), 0.05);
            }
            EXPECT_DOUBLE_EQ(seen.depth[2], depth);
        }
    }
}

TEST_F(gold_fish, swim_on_by_their_keyframes_without_a_leap_and_stay_in_their_tanks) {
    std::map<std::string, point> before;
    for (int count = 0; count < 700; ++count, wait_frames(1)) {
        for (const auto& [fish, tank] :
             {std::pair{"first_fish", "Even"}, std::pair{"second_fish", "Odd"}}) {
            const point middle = at(fish).children().front()->to_stage()(point{});
            // On the first look try_emplace stores this very middle, so the first step is zero.
            const point step = middle - before.try_emplace(fish, middle).first->second;
            EXPECT_TRUE(bounds(showing(tank)).grown(-40).contains(middle)) << count;
            EXPECT_LT(std::hypot(step.x, step.y), 35) << fish << " on " << frame("Gold_fish");
            before[fish] = middle;
        }
    }
}

}  // namespace
}  // namespace tamsel
