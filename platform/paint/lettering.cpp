/*
 * Fills letters as cairo paths built from the glyph outlines of their unit. Plain text keeps the
 * stored place of its letters; a field picks stored letters by character and lines them up anew
 * around its centre. Both end in draw_letter, which is given x but takes y, size and colour from
 * the letter.
 */
#include "platform/paint/lettering.hpp"

#include <span>

#include "platform/paint/canvas.hpp"

namespace tamsel::paint {
namespace {

void draw_letter(cairo_t* cr, const content::letter& letter, double x, const content::unit& owner) {
    const content::glyph& outline = *owner.glyphs[letter.glyph()];
    const double scale = letter.size() / content::glyph_points_per_em;
    std::span<const std::int16_t> points = outline.points;
    // Indices count from the action at hand, since points is captured by reference and moves on
    // after each action.
    const auto px = [&](std::size_t i) { return x + scale * points[2 * i]; };
    const auto py = [&](std::size_t i) { return letter.y() + scale * points[2 * i + 1]; };

    for (const content::verb action : outline.verbs) {
        switch (action) {
            case content::verb::Move:
                cairo_move_to(cr, px(0), py(0));
                break;
            case content::verb::Line:
                cairo_line_to(cr, px(0), py(0));
                break;
            case content::verb::Curve:
                cairo_curve_to(cr, px(0), py(0), px(1), py(1), px(2), py(2));
                break;
            case content::verb::Close:
                cairo_close_path(cr);
                break;
        }
        points = points.subspan(content::coordinates_of(action));
    }
    set_colour(cr, letter.colour());
    // Filling the glyph in one go lets inner contours cut holes.
    cairo_fill(cr);
}

}  // namespace

void draw_text(cairo_t* cr, const content::text& text, const content::unit& owner) {
    for (const content::letter& letter : text.letters) {
        draw_letter(cr, letter, letter.x(), owner);
    }
}

void draw_field(cairo_t* cr, const written_field& written, const content::unit& owner) {
    const content::text& lettering = *written.field->lettering;
    const auto advance = [&](const content::letter& letter) {
        return owner.glyphs[letter.glyph()]->advance * letter.size();
    };

    std::vector<content::letter> line;
    // Starts at the centre and steps back by half of each advance: widths of 10 and 20 around 100
    // begin at 85 and end at 115.
    double x = to_rect(lettering.bounds).centre().x;
    for (const char character : written.words) {
        // A letter sits at the same index as its character in the alphabet.
        if (const auto at = written.field->alphabet.find(character); at != std::string::npos) {
            line.push_back(lettering.letters[at]);
            x -= advance(line.back()) / 2;
        }
    }
    for (const content::letter& letter : line) {
        draw_letter(cr, letter, x, owner);
        x += advance(letter);
    }
}

}  // namespace tamsel::paint
