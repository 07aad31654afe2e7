/*
 * Turns marked-up words into placed glyph outlines. Pango breaks and shapes the text at one em
 * size; `set` then walks lines, runs and glyphs, scaling each position to the requested size. Each
 * visible glyph passes through `glyph_index`, which stores its outline in the target unit when
 * first met. Letters refer to outlines by index, so that list must not be reordered or shortened.
 */
#include "tools/pack/typesetter.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/format/fingerprint.hpp"

namespace tamsel::pack {
namespace {

// Must stay a null-terminated literal, because Pango receives its bare `data()`.
constexpr std::string_view typeface = "Andika";
/// Everything is laid out at this one size and scaled afterwards.
constexpr double em = content::glyph_points_per_em;
/// From the middle of a line down to its baseline, in ems: half the height of a digit.
constexpr double baseline_drop = 0.35;

using font_description = handle<PangoFontDescription, pango_font_description_free>;

// The font is `em * PANGO_SCALE` Pango units high, so that many units give 1.
double ems(int pango_units) {
    return pango_units_to_double(pango_units) / em;
}

// Takes the run's first foreground attribute and keeps the high byte of each 16-bit channel: red
// 0xFFFF, green 0x8080 and blue 0 become 0xFF8000. Without one the text is black.
std::uint32_t colour_of(const PangoItem& item) {
    for (const GSList* each = item.analysis.extra_attrs; each; each = each->next) {
        auto* attribute = static_cast<PangoAttribute*>(each->data);
        if (attribute->klass->type == PANGO_ATTR_FOREGROUND) {
            const PangoColor& c = pango_attribute_as_color(attribute)->color;
            return (c.red / 256U << 16U) | (c.green / 256U << 8U) | c.blue / 256U;
        }
    }
    return 0;
}

// Nothing is painted here: the one-pixel surface exists because a cairo context needs a target.
// The advance is returned in ems, but the points stay at layout size, `em` units to the em.
content::glyph outline_of(PangoFont* font, PangoGlyph glyph) {
    const handle<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
    const handle<cairo_t, cairo_destroy> cr(cairo_create(surface.get()));
    cairo_set_scaled_font(cr.get(), pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)));
    const cairo_glyph_t placed{glyph, 0, 0};
    cairo_glyph_path(cr.get(), &placed, 1);
    cairo_text_extents_t extents{};
    cairo_glyph_extents(cr.get(), &placed, 1, &extents);

    content::glyph outline;
    outline.advance = static_cast<float>(extents.x_advance / em);
    const handle<cairo_path_t, cairo_path_destroy> path(cairo_copy_path(cr.get()));
    // An element's length counts its header as well as its points. A curve has length 4 and adds
    // three points; a closing element has length 1 and adds a verb alone.
    for (int at = 0; at < path->num_data; at += path->data[at].header.length) {
        // Cairo numbers its four kinds of path element as the schema does.
        outline.verbs.push_back(static_cast<content::verb>(path->data[at].header.type));
        for (int i = 1; i < path->data[at].header.length; ++i) {
            const auto& [x, y] = path->data[at + i].point;
            outline.points.push_back(static_cast<std::int16_t>(std::lround(x)));
            outline.points.push_back(static_cast<std::int16_t>(std::lround(y)));
        }
    }
    return outline;
}

}  // namespace

typesetter::typesetter(content::unit& target)
    : target_(target), context_(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
    const handle<cairo_font_options_t, cairo_font_options_destroy> options(
        cairo_font_options_create());
    // Hinting would fit shapes and advances to the pixel grid at the layout size, and those
    // roundings would be wrong after scaling.
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context_.get(), options.get());

    const font_description face(pango_font_description_from_string(typeface.data()));
    // An absolute size keeps the screen resolution out of the result; a size in points would be
    // multiplied by it.
    pango_font_description_set_absolute_size(face.get(), em * PANGO_SCALE);
    pango_context_set_font_description(context_.get(), face.get());
}

typesetter::object<PangoLayout> typesetter::lay_out(const text_request& request) const {
    // Parsed once just to test it, since `pango_layout_set_markup` returns no error.
    if (!pango_parse_markup(request.markup.c_str(), -1, 0, nullptr, nullptr, nullptr, nullptr)) {
        throw std::runtime_error("broken markup: " + request.markup);
    }
    object<PangoLayout> layout(pango_layout_new(context_.get()));
    pango_layout_set_markup(layout.get(), request.markup.c_str(), -1);
    // Width over size is the width in ems: 600 at size 40 wraps at 15 ems.
    pango_layout_set_width(layout.get(),
                           pango_units_from_double(request.width / request.size * em));
    // Catches characters that no installed font has. Those that Pango takes from another font are
    // caught in `glyph_index`.
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0) {
        throw std::runtime_error("the typeface lacks a character of: " + request.markup);
    }
    return layout;
}

content::text typesetter::set(const text_request& request) {
    const auto layout = lay_out(request);
    const int lines = pango_layout_get_line_count(layout.get());
    const double size = request.size;
    const double half_height = lines * request.leading * size / 2;

    content::text text;
    text.words = pango_layout_get_text(layout.get());
    // Covers every field of the request, so a field added there belongs here too.
    text.fingerprint =
        fingerprint(request.markup, size, request.width, request.anchor, request.leading).value();
    double left = 0;
    double right = 0;
    for (int row = 0; row < lines; ++row) {
        PangoLayoutLine* line = pango_layout_get_line_readonly(layout.get(), row);
        PangoRectangle ink{};
        PangoRectangle logical{};
        pango_layout_line_get_extents(line, &ink, &logical);
        double x = -request.anchor * ems(logical.width) * size;
        // Two lines at size 40 with leading 1.2 have a half height of 48, which puts their
        // baselines at -10 and 38.
        const double y = ((row + 0.5) * request.leading + baseline_drop) * size - half_height;
        // Ink can reach beyond the logical box, as slanted letters do, so the bounds take
        // whichever goes further.
        left = std::min(left, x + ems(std::min(0, ink.x)) * size);
        right = std::max(right, x + ems(std::max(logical.width, ink.x + ink.width)) * size);

        for (const GSList* each = line->runs; each; each = each->next) {
            const auto& run = *static_cast<const PangoGlyphItem*>(each->data);
            for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
                const PangoGlyphInfo& info = run.glyphs->glyphs[i];
                // An empty glyph has nothing to draw, but its width below still moves the pen.
                if (info.glyph != PANGO_GLYPH_EMPTY) {
                    text.letters.emplace_back(glyph_index(run.item->analysis.font, info.glyph),
                                              x + ems(info.geometry.x_offset) * size,
                                              y + ems(info.geometry.y_offset) * size, size,
                                              colour_of(*run.item));
                }
                x += ems(info.geometry.width) * size;
            }
        }
    }
    const auto narrow = [](double value) { return static_cast<float>(value); };
    text.bounds = {narrow(left), narrow(-half_height), narrow(right), narrow(half_height)};
    return text;
}

std::uint32_t typesetter::glyph_index(PangoFont* font, PangoGlyph glyph) {
    const font_description face(pango_font_describe(font));
    // Pango silently substitutes another font for a character that the face lacks; the family name
    // reveals it.
    if (pango_font_description_get_family(face.get()) != typeface) {
        throw std::runtime_error("a character here cannot be set in " + std::string(typeface));
    }
    const handle<char, g_free> name(pango_font_description_to_string(face.get()));
    // Glyph numbers mean something only within one font, so the key includes the description with
    // its weight and style. The index offered is the list's present length, ignored if the key is
    // known.
    const auto [entry, is_new] = known_.try_emplace({name.get(), glyph}, target_.glyphs.size());
    if (is_new) {
        target_.glyphs.push_back(std::make_unique<content::glyph>(outline_of(font, glyph)));
    }
    return entry->second;
}

}  // namespace tamsel::pack
