// Builds a content unit from the kit's description of its root symbol, keeping each symbol,
// drawing and sound once however often it is placed.
#pragma once

#include <map>
#include <string>

#include "platform/format/content.hpp"
#include "tools/pack/script.hpp"
#include "tools/pack/studio.hpp"

namespace tamsel::pack {

class assembler {
public:
    assembler(content::unit& target, studio& sounds) : target_(target), studio_(sounds) {}

    /// Each returns the thing's index in the unit.
    std::uint32_t add_symbol(const json& described);
    std::uint32_t add_text(content::text text);
    std::uint32_t add_field(content::field field);

private:
    std::unique_ptr<content::placement> placement_of(const json& described);
    std::uint32_t add_drawing(const json& described);
    std::uint32_t add_sound(const json& parts);

    template <typename Part>
    std::uint32_t add_once(std::vector<std::unique_ptr<Part>>& parts, Part part);

    content::unit& target_;
    studio& studio_;
    /// From the list that holds a part, and the part's bytes, to its index.
    std::map<std::pair<const void*, std::string>, std::uint32_t> known_;
};

}  // namespace tamsel::pack
