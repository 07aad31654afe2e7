/*
 * Sends text commands to a running visit through answer() and reads the JSON that comes back. One
 * test follows a visit from the index into a lesson and takes a picture; the other sends commands
 * that cannot be obeyed.
 */
#include <nlohmann/json.hpp>

#include "tests/support/scratch_folder.hpp"
#include "tests/support/visit.hpp"
#include "tools/rehearse/protocol.hpp"

namespace tamsel {
namespace {

using rehearse = course_visit;
using nlohmann::json;

TEST_F(rehearse, obeys_a_visit_and_reports_the_state) {
    const json start = json::parse(answer(run, "state"));
    EXPECT_EQ(start["stage"]["unit"], "index");
    EXPECT_EQ(start["stage"]["bounds"], json({0, 0, 1130, 636}));
    EXPECT_THAT(start.dump(), HasSubstr(R"("text":"Pick a lesson")"));

    const scratch_folder folder;
    // The space in the name checks that "shot" takes the rest of its line as the path.
    const std::string picture = folder.path() / "a picture.png";
    for (const std::string& line :
         std::vector<std::string>{"hover 5 5", "down 160 250 3", "move 161 250 3", "up 161 250 3",
                                  "tap sb", "wait 0.5", "shot " + picture}) {
        EXPECT_EQ(answer(run, line), "{}") << line;
    }
    const json state = json::parse(answer(run, "state"));
    EXPECT_EQ(state["units"], json({"index", "Pat1", "Pat1_intro"}));
    EXPECT_EQ(state["stage"]["frame"], 10);
    EXPECT_EQ(state["volume"], 0);
    EXPECT_TRUE(state["voice"].is_string());

    // Reads the file back; if it were missing or broken, cairo would give an error surface of
    // height 0.
    const paint::bitmap written(cairo_image_surface_create_from_png(picture.c_str()));
    EXPECT_EQ(cairo_image_surface_get_height(written.get()), 1080);
}

TEST_F(rehearse, answers_a_bad_command_with_an_error) {
    // An empty line, an unknown word, missing or unreadable numbers, a negative time, an absent
    // target and a folder that does not exist.
    for (const char* line :
         {"", "jump", "down 5", "up x y", "wait -1", "tap nobody", "shot /no/such/a.png"}) {
        EXPECT_TRUE(json::parse(answer(run, line)).contains("error")) << line;
    }
}

}  // namespace
}  // namespace tamsel
