// pack: turns one Lua source into one self-contained content file.

#include <csignal>
#include <fstream>
#include <iostream>

#include "platform/format/fingerprint.hpp"
#include "platform/format/soundness.hpp"
#include "platform/format/unit_file.hpp"
#include "tools/pack/assembler.hpp"
#include "tools/pack/typesetter.hpp"

namespace tamsel::pack {
namespace {

namespace fs = std::filesystem;

// main fills this by position from the command line, so the fields must stay in the order of the
// usage text.
struct job {
    fs::path kit;
    /// The picture set: a JSON file of SVG bodies by name.
    fs::path pictures;
    fs::path sound_store;
    fs::path source;
    fs::path output;
};

text_request request_of(const json& asked) {
    return {asked.at("markup"), asked.at("size"), asked.at("width"), asked.at("anchor"),
            asked.at("leading")};
}

json measures_of(const content::box& bounds) {
    return {{"width", bounds.right() - bounds.left()}, {"height", bounds.bottom() - bounds.top()}};
}

// Sets the words like any text, then replaces the sides of their box by the field's own width,
// centred on 0: a width of 60 gives -30 to 30. Top and bottom stay as the typesetter measured
// them.
content::field field_of(const json& asked, typesetter& type) {
    content::field field;
    field.alphabet = asked.at("alphabet");
    field.lettering = std::make_unique<content::text>(type.set(request_of(asked)));
    content::text& lettering = *field.lettering;
    const float half_width = asked.at("field_width").get<float>() / 2;
    lettering.words = asked.at("words");
    lettering.bounds = {-half_width, lettering.bounds.top(), half_width, lettering.bounds.bottom()};
    // Mixes the width in, so that the same lettering in a wider field gets a fingerprint of its
    // own.
    lettering.fingerprint = fingerprint(lettering.fingerprint, half_width).value();
    return field;
}

void run(const job& work) {
    content::unit unit;
    // The output's name has to begin with file_prefix: that many characters are cut off, and a
    // shorter name makes substr throw.
    unit.name = work.output.stem().string().substr(content::file_prefix.size());
    studio sounds(work.sound_store);
    // The typesetter and the assembler both hold on to this one unit, so it is declared before
    // them and outlives them.
    typesetter type(unit);
    assembler parts(unit, sounds);
    const json pictures = json::parse(std::ifstream(work.pictures)).at("icons");

    // These capture locals by reference, which works because they are called only while run_source
    // is running below.
    const native_functions natives{
        {"seconds_to_say", [&](const json& words) { return sounds.seconds_to_say(words); }},
        {"picture",
         [&](const json& name) {
             // Checked here so that the script's author reads the picture's name and not a JSON
             // library message.
             if (!pictures.contains(name)) {
                 throw std::runtime_error("unknown picture " + name.dump());
             }
             return pictures.at(name.get<std::string>()).at("body");
         }},
        {"text",
         [&](const json& asked) {
             content::text text = type.set(request_of(asked));
             // Measured before the text is moved away. The index travels back to the kit, which
             // later names it in a placement's "shows".
             json answer = measures_of(text.bounds);
             answer["index"] = parts.add_text(std::move(text));
             return answer;
         }},
        {"field", [&](const json& asked) { return parts.add_field(field_of(asked, type)); }},
    };
    const json described = run_source(work.kit, work.source, unit.name, natives);
    unit.frame_rate = described.at("frame_rate");
    // Adds everything the root places as well, so its index is not needed.
    parts.add_symbol(described.at("root"));

    // Comes before the writing, so a refused unit leaves no output file.
    if (!content::is_sound(unit)) {
        throw std::runtime_error(work.source.string() +
                                 ": a length, a scale or the number of clips is beyond the format");
    }
    content::write_bytes(work.output, content::encode(unit));
}

}  // namespace
}  // namespace tamsel::pack

int main(int count, char** arguments) {
    // The program's own name and five arguments.
    if (count != 6) {
        std::cerr << "usage: pack KIT PICTURES SOUND_STORE SOURCE OUTPUT\n";
        return 2;
    }
    std::signal(SIGPIPE, SIG_IGN);  // a tool that dies is reported like any other error
    try {
        tamsel::pack::run({arguments[1], arguments[2], arguments[3], arguments[4], arguments[5]});
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
