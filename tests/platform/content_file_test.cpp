/*
 * Checks that damaged, absent and randomly mangled unit files neither stop a lesson nor break the
 * player. Two tests work on a scratch copy of the course, spoil or remove files in it and let a
 * learner walk on through the lesson. The last test takes every unit that decodes, mangles it at
 * random and plays whatever the library still accepts.
 */
#include <random>

#include "tests/support/effort.hpp"
#include "tests/support/scratch_folder.hpp"
#include "tests/support/visit.hpp"

namespace tamsel {
namespace {

namespace fs = std::filesystem;
using content::bytes;

using damage = std::function<void(bytes&)>;

/// Damage that only the checks of meaning can find: the file is whole and well-formed.
damage rewritten(std::function<void(content::unit&)> change) {
    // The bytes handed in must still decode, because the unit is used at once; each damage
    // therefore starts from a fresh copy of the sound file.
    return [change = std::move(change)](bytes& file) {
        const auto unit = content::decode(file);
        change(*unit);
        file = content::encode(*unit);
    };
}

// Needs at least one symbol, and a placement in the last one.
content::placement& first_placement(content::unit& unit) {
    return *unit.symbols.back()->placements.front();
}

std::map<std::string, damage> damages() {
    return {
        {"empty", [](bytes& file) { file.clear(); }},
        {"cut short", [](bytes& file) { file.resize(file.size() / 2); }},
        {"one bit flipped", [](bytes& file) { file[file.size() / 2] ^= 1U; }},
        {"another version", [](bytes& file) { ++file[4]; }},
        {"another unit's", rewritten([](content::unit& unit) { unit.name = "Pat7"; })},
        {"no frame rate", rewritten([](content::unit& unit) { unit.frame_rate = 0; })},
        {"a drawing that is not there",
         rewritten([](content::unit& unit) { unit.drawings.clear(); })},
        {"a span beyond the timeline",
         rewritten([](content::unit& unit) { first_placement(unit).last = 9999; })},
        {"a symbol inside itself", rewritten([](content::unit& unit) {
             // The placement belongs to the last symbol, so the index size - 1 makes that symbol
             // contain itself.
             first_placement(unit).kind = content::kind::Clip;
             first_placement(unit).index = static_cast<std::uint32_t>(unit.symbols.size() - 1);
         })},
    };
}

TEST(content_files, a_damaged_slide_stays_empty_and_the_lesson_goes_on) {
    const scratch_folder folder;
    folder.copy_course();
    const fs::path slide = folder.path() / "Pat1/Tamsel_Pat1_S5.unit";
    const bytes sound_file = content::read_bytes(slide);
    learner child(folder.path());

    for (const auto& [name, inflict] : damages()) {
        SCOPED_TRACE(name);
        bytes file = sound_file;
        inflict(file);
        // The same learner goes on through all the damages, so each round also shows that the
        // slide is read from disk again.
        content::write_bytes(slide, file);

        child.open_slide(1, 5);
        EXPECT_THAT(child.units(), ElementsAre("index", "Pat1"));
        child.tap("nxt_Btn");
        EXPECT_THAT(child.units(), Contains("Pat1_S6"));
    }
    EXPECT_THAT(child.run.take_trace(), IsEmpty());
}

TEST(content_files, without_its_deck_or_sub_slide_a_lesson_can_still_be_left) {
    const scratch_folder folder;
    folder.copy_course();
    fs::remove(folder.path() / "Pat1/Tamsel_Pat1.unit");
    fs::remove(folder.path() / "Pat2/Tamsel_Pat2_S3A.unit");
    learner child(folder.path());

    child.open_lesson(1);
    EXPECT_THAT(child.units(), ElementsAre("index"));
    child.open_slide(2, 3);
    EXPECT_THAT(child.units(), ElementsAre("index", "Pat2", "Pat2_S3"));
    // S3A is gone, so the button has to pass over it to S3B.
    child.tap("nxt_btn");
    EXPECT_THAT(child.units(), Contains("Pat2_S3B"));
}

/// Cuts the file or flips a few bits, and mostly makes the checksum right again.
bytes mangled(bytes file, std::mt19937& random) {
    // One file in eight is cut, to anything from nothing to one byte less than it had. The others
    // get one to four flips, and two flips of the same bit cancel out.
    if (random() % 8 == 0) {
        file.resize(random() % file.size());
    } else {
        for (auto flips = 1 + random() % 4; flips > 0; --flips) {
            file[random() % file.size()] ^= static_cast<std::uint8_t>(1U << random() % 8);
        }
    }
    // A file cut down to its header or less is not sealed. One in eight of the rest keeps its old
    // checksum, so that this check is put to the test as well.
    if (file.size() > content::header_size && random() % 8 != 0) {
        content::seal(file);
    }
    return file;
}

// Each mangled file is played as the start unit, with its own behaviours. TAMSEL_FILES asks for
// more.
TEST(content_files, a_mangled_file_is_refused_or_played) {
    std::vector<std::pair<std::string, bytes>> originals;
    for (const auto& entry : fs::recursive_directory_iterator(built_content())) {
        if (const auto unit = content::decode(content::read_bytes(entry.path()))) {
            for (const auto& sound : unit->sounds) {
                sound->opus.clear();  // or most flips would fall where no rehearsal looks
            }
            originals.emplace_back(entry.path().stem(), content::encode(*unit));
        }
    }
    // A directory is listed in no fixed order, so without sorting the same seed would pick
    // different files.
    std::ranges::sort(originals);

    const scratch_folder folder;
    const behaviour_registry behaviours = course_behaviours();
    std::mt19937 random(random_seed());
    const unsigned files = setting_or("TAMSEL_FILES", 400);
    unsigned played = 0;
    for (unsigned count = 0; count < files; ++count) {
        const auto& [name, original] = originals[random() % originals.size()];
        content::write_bytes(folder.path() / (name + ".unit"), mangled(original, random));
        // A refused file needs no more than this; an accepted one has to survive being played,
        // tapped and painted.
        if (content::library(folder.path()).read(name)) {
            ++played;
            learner child(folder.path(), behaviours, name);
            for (int round = 0; round < 2; ++round) {
                child.wait(3s);
                child.tap(point{static_cast<double>(random() % 1130),
                                static_cast<double>(random() % 636)});
                // About a quarter of the stage's width and height, which keeps many rounds of
                // painting cheap.
                child.run.repaint(283, 159);
            }
        }
        fs::remove(folder.path() / (name + ".unit"));
    }
    std::cout << played << " of " << files << " played\n";
    // Both outcomes must occur: if none or all were played, the mangling would be testing one side
    // alone.
    EXPECT_GT(played, 0U);
    EXPECT_LT(played, files);
}

}  // namespace
}  // namespace tamsel
