/*
 * Turns the kit's JSON description into the tables of a content unit. add_symbol walks the
 * placements and, through placement_of, calls itself for nested clips and groups, so indices of
 * inner parts are known before the outer symbol is stored. Every part ends in add_once, which
 * compares serialised bytes and hands back the index of an equal part if there is one. Texts and
 * fields take another way: they are added while the script runs, and the description holds only
 * their indices.
 */
#include "tools/pack/assembler.hpp"

#include "platform/format/fingerprint.hpp"

namespace tamsel::pack {
namespace {

/// The enumerator whose name in the schema is `name`.
template <typename Enum>
Enum named(const json& name, const char* const* names) {
    // The list of names ends with a null pointer, and a name's position in it is taken as the
    // enumerator's value.
    for (int value = 0; names[value]; ++value) {
        if (name == names[value]) {
            return static_cast<Enum>(value);
        }
    }
    throw std::runtime_error("the format knows no " + name.dump());
}

content::box box_of(const json& sides) {
    // Left, top, right, bottom. at() throws if a side is missing.
    return {sides.at(0), sides.at(1), sides.at(2), sides.at(3)};
}

content::key key_of(const json& key) {
    // Filled by position, so this order has to follow the fields of content::key.
    return {key.at("frame"),
            key.at("x"),
            key.at("y"),
            key.at("scale_x"),
            key.at("scale_y"),
            key.at("rotation"),
            key.at("opacity"),
            key.at("visible"),
            named<content::ease>(key.at("ease"), schema::EnumNamesEase())};
}

}  // namespace

template <typename Part>
std::uint32_t assembler::add_once(std::vector<std::unique_ptr<Part>>& parts, Part part) {
    flatbuffers::FlatBufferBuilder builder;
    // The packed bytes stand for the whole part, so that any difference in its contents makes it a
    // new one.
    builder.Finish(Part::TableType::Pack(builder, &part));
    std::string bytes(reinterpret_cast<const char*>(builder.GetBufferPointer()), builder.GetSize());
    // The list's address keeps parts of different kinds apart even if their bytes agree. The size
    // is read before the part is pushed, so it is the new index: with three parts stored, a fourth
    // gets 3, and an equal one later gets 3 again without growing the list.
    const auto [entry, is_new] = known_.try_emplace({&parts, std::move(bytes)}, parts.size());
    if (is_new) {
        parts.push_back(std::make_unique<Part>(std::move(part)));
    }
    return entry->second;
}

// What a symbol places is added first, so the root comes last.
std::uint32_t assembler::add_symbol(const json& described) {
    content::symbol symbol;
    symbol.name = described.at("name");
    symbol.frame_count = described.at("frames");
    symbol.holds = described.at("holds").get<std::vector<int>>();
    // items() goes through the names in sorted order, so equal labels always give equal bytes for
    // add_once. It also accepts the empty list that an empty Lua table turns into.
    for (const auto& [name, frame] : described.at("labels").items()) {
        auto& label = *symbol.labels.emplace_back(std::make_unique<content::label>());
        label.name = name;
        label.frame = frame;
    }
    for (const json& cue : described.at("cues")) {
        symbol.cues.emplace_back(cue.at("frame"), add_sound(cue.at("parts")));
    }
    for (const json& placed : described.at("placements")) {
        symbol.placements.push_back(placement_of(placed));
    }
    return add_once(target_.symbols, std::move(symbol));
}

std::uint32_t assembler::add_text(content::text text) {
    return add_once(target_.texts, std::move(text));
}

std::uint32_t assembler::add_field(content::field field) {
    return add_once(target_.fields, std::move(field));
}

std::unique_ptr<content::placement> assembler::placement_of(const json& described) {
    auto placed = std::make_unique<content::placement>();
    placed->name = described.at("name");
    placed->kind = named<content::kind>(described.at("kind"), schema::EnumNamesKind());
    placed->first = described.at("first");
    placed->last = described.at("last");
    placed->afresh = described.at("afresh");
    placed->inert = described.at("inert");
    // Without a window the pointer stays null.
    if (described.contains("window")) {
        placed->window = std::make_unique<content::box>(box_of(described.at("window")));
    }
    for (const json& key : described.at("keys")) {
        placed->keys.push_back(key_of(key));
    }

    // Either a nested description or, for texts and fields, a bare index; the kind decides which.
    const json& shown = described.at("shows");
    switch (placed->kind) {
        case content::kind::Clip:
        case content::kind::Group:
            placed->index = add_symbol(shown);
            break;
        case content::kind::Drawing:
            placed->index = add_drawing(shown);
            break;
        case content::kind::Text:
        case content::kind::Field:
            placed->index = shown;  // added when the kit measured it
            break;
    }
    return placed;
}

std::uint32_t assembler::add_drawing(const json& described) {
    content::drawing drawing;
    drawing.bounds = box_of(described.at("bounds"));
    drawing.svg = described.at("svg");
    drawing.colour = described.at("colour");
    drawing.opacity = described.at("opacity");
    // Covers what is painted but not the bounds, which add_once still compares.
    drawing.fingerprint = fingerprint(drawing.svg, drawing.colour, drawing.opacity).value();
    return add_once(target_.drawings, std::move(drawing));
}

std::uint32_t assembler::add_sound(const json& parts) {
    std::vector<sound_part> list;
    for (const json& part : parts) {
        // The key that is present decides: "words" makes speech, otherwise "tone" must be there.
        // Loudness is 1 unless given.
        const bool spoken = part.contains("words");
        list.push_back({spoken ? sound_part::source::speech : sound_part::source::tone,
                        part.at(spoken ? "words" : "tone"), part.at("at"),
                        part.value("loudness", 1.0)});
    }
    // The recording is made first and compared afterwards, by its encoded bytes.
    return add_once(target_.sounds, studio_.record(list));
}

}  // namespace tamsel::pack
