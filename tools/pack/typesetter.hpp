// Sets words in the course's typeface and turns them into outlines, so that the app needs no font.
#pragma once

#include <pango/pangocairo.h>

#include <map>
#include <string>

#include "platform/format/content.hpp"
#include "platform/format/handle.hpp"

namespace tamsel::pack {

struct text_request {
    /// Pango markup, which carries the colours and weights.
    std::string markup;
    double size;
    /// Lines wrap at this width.
    double width;
    /// Which point of each line lies at x 0: 0 its left end, 0.5 its middle, 1 its right end.
    double anchor;
    /// From baseline to baseline, in ems.
    double leading;
};

class typesetter {
public:
    /// Adds the glyphs that it meets to `target`, each once.
    explicit typesetter(content::unit& target);

    /// The lines are centred on y 0. Throws on broken markup or a character that the face lacks.
    content::text set(const text_request& request);

private:
    template <typename Object>
    using object = handle<Object, g_object_unref>;

    object<PangoLayout> lay_out(const text_request& request) const;
    std::uint32_t glyph_index(PangoFont* font, PangoGlyph glyph);

    content::unit& target_;
    object<PangoContext> context_;
    std::map<std::pair<std::string, PangoGlyph>, std::uint32_t> known_;
};

}  // namespace tamsel::pack
