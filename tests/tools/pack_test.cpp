/*
 * Runs the real pack command on small Lua sources in a scratch folder and compares what it writes
 * to its error stream. One source without a fault shows that silence means success; the others
 * each hold one fault and must be refused with its place and reason.
 */
#include <fstream>

#include "tests/support/scratch_folder.hpp"
#include "tests/support/visit.hpp"

namespace tamsel {
namespace {

/// What `pack` says about a source; empty if it made the file.
std::string complaint_about(const std::string& source) {
    const scratch_folder folder;
    std::ofstream(folder.path() / "unit.lua") << source;
    // Changes into the folder first, so that messages start with plain "unit.lua" and not with a
    // path that varies.
    const std::string command = "cd '" + folder.path().string() +
                                "' && " TAMSEL_PACK_COMMAND
                                " sounds unit.lua Tamsel_Pat1_S1.unit 2> complaint";
    const bool succeeded = std::system(command.c_str()) == 0;
    // Checked on every run: a failed one must leave no output behind.
    EXPECT_EQ(succeeded, std::filesystem::exists(folder.path() / "Tamsel_Pat1_S1.unit"));
    const content::bytes said = content::read_bytes(folder.path() / "complaint");
    return {said.begin(), said.end()};
}

TEST(pack, stops_with_file_and_line_on_a_faulty_source) {
    EXPECT_EQ(complaint_about("return slide { cube {} }"), "");

    // Spans include both ends: one clip up to frame 2 and another from frame 2 collide there.
    const std::map<std::string, std::string> faults{
        {"return slide { titel = 'A' }", "unknown key 'titel'"},
        {"return slide { picture { 'snark' } }", "unknown picture \"snark\""},
        {"return slide { cubes {} }", "unknown symbol 'cubes'"},
        {"return clip { frames = 3, labels = { late = 4 } }",
         "label 'late' is on frame 4, outside"},
        {"return clip { cube { to = 4 }, frames = 3 }", "the end of a span is on frame 4, outside"},
        {"return clip { clip { name = 'a', to = 2 }, clip { name = 'a', from = 2 }, frames = 3 }",
         "'a' is placed twice on frame 2"},
        {"return clip { text { 'Far too long', width = 60 } }", "overflows its box"},
        {"return clip { scene { beat { show(cube {}) } } }", "not placed in this scene"},
        {"return clip { = }", "unexpected symbol"},
    };
    for (const auto& [source, expected] : faults) {
        // The comment put in front moves the fault to the second line, so a line number that is
        // always 1 would not pass.
        EXPECT_THAT(complaint_about("-- a comment\n" + source),
                    AllOf(testing::StartsWith("unit.lua:2: "), HasSubstr(expected)));
    }
}

}  // namespace
}  // namespace tamsel
