/*
 * Paints lists of sprites onto a cairo context and renders the bitmaps they need on demand. A list
 * enters through draw_all, which works out the visible pieces; draw then picks the way to paint by
 * recipe, and bitmap_of renders a look that is not in the cache yet. Rendering a composite gathers
 * its parts through draw_all again, so nested sprites fill the same caches. Trim with keep_only
 * between pictures, as it frees the surfaces that bitmap_of hands out.
 */
#include "platform/paint/bitmap_store.hpp"

#include <librsvg/rsvg.h>

#include <span>
#include <unordered_set>

#include "platform/paint/filters.hpp"
#include "platform/paint/lettering.hpp"
#include "platform/stage/content_unit.hpp"

namespace tamsel::paint {
namespace {

using look_set = std::unordered_set<std::uint64_t>;

// Goes down into parts and masks, so that a composite which must be rendered anew still finds
// their bitmaps. One set serves both caches: looks are the keys of bitmaps_, drawing fingerprints
// those of drawings_.
void note_looks(const std::vector<sprite>& sprites, look_set& looks) {
    for (const sprite& each : sprites) {
        looks.insert(each.look);
        if (const auto* whole = std::get_if<composite>(&each.recipe)) {
            note_looks(whole->parts, looks);
            note_looks(whole->mask, looks);
        } else if (const auto* fading = std::get_if<fading_parts>(&each.recipe)) {
            note_looks(fading->parts, looks);
        } else if (const auto* art = std::get_if<single_art>(&each.recipe)) {
            if (const auto* drawing = std::get_if<const content::drawing*>(&art->source->art())) {
                looks.insert((*drawing)->fingerprint);
            }
        }
    }
}

/// Paints a `part` of the image, which lies at `area`.
void lay(cairo_t* cr, cairo_surface_t* image, const rect& area, const rect& part, double opacity) {
    cairo_save(cr);
    add_rectangle(cr, part);
    cairo_clip(cr);
    cairo_set_source_surface(cr, image, area.left, area.top);
    cairo_paint_with_alpha(cr, opacity);
    cairo_restore(cr);
}

void fill(cairo_t* cr, const rect& area, colour paint, double opacity) {
    set_colour(cr, paint, opacity);
    add_rectangle(cr, area);
    cairo_fill(cr);
}

/// What is left of some rectangles when `hole` is cut out of them.
std::vector<rect> without(const std::vector<rect>& areas, const rect& hole) {
    std::vector<rect> rest;
    for (const rect& whole : areas) {
        const rect cut = whole.intersection(hole);
        if (cut.empty()) {
            rest.push_back(whole);
        } else {
            // The strips above and below take the full width, those at the sides just the height
            // of the cut, so no two overlap. Cutting 4,4 to 6,20 out of 0,0 to 10,10 leaves 0,0 to
            // 10,4, then 0,4 to 4,10 and 6,4 to 10,10; the strip below is empty and dropped at the
            // end.
            rest.insert(rest.end(), {{whole.left, whole.top, whole.right, cut.top},
                                     {whole.left, cut.top, cut.left, cut.bottom},
                                     {cut.right, cut.top, whole.right, cut.bottom},
                                     {whole.left, cut.bottom, whole.right, whole.bottom}});
        }
    }
    std::erase_if(rest, [](const rect& each) { return each.empty(); });
    return rest;
}

void draw_shape(cairo_t* cr, const drawn_shape& shape) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const auto& [from, to, style] : shape.lines) {
        set_colour(cr, style.ink, style.opacity);
        cairo_set_line_width(cr, style.thickness);
        cairo_move_to(cr, from.x, from.y);
        cairo_line_to(cr, to.x, to.y);
        cairo_stroke(cr);
    }
}

}  // namespace

struct bitmap_store::parsed_drawing {
    /// Null if the document is broken; the drawing then stays blank.
    handle<RsvgHandle, g_object_unref> document;
};

// Defaulted here and not in the header, where parsed_drawing is incomplete and its unique_ptr
// could not be destroyed.
bitmap_store::bitmap_store() = default;
bitmap_store::~bitmap_store() = default;

void bitmap_store::draw_all(cairo_t* cr, const std::vector<sprite>& sprites, const rect& area,
                            std::optional<colour> ground) {
    std::vector<rect> uncovered{area};
    std::vector<std::pair<const sprite*, rect>> from_top_down;
    for (auto each = sprites.rbegin(); each != sprites.rend(); ++each) {
        for (const rect& piece : uncovered) {
            if (each->shown.overlaps(piece)) {
                from_top_down.emplace_back(&*each, piece);
            }
        }
        // Cut out after its own pieces are noted, so the sprite itself is still painted but
        // nothing beneath it is.
        if (each->opaque()) {
            uncovered = without(uncovered, each->shown);
        }
    }

    if (ground) {
        for (const rect& piece : uncovered) {
            fill(cr, piece, *ground, 1);
        }
    }
    // Back to the order from bottom to top, as translucent sprites must blend with what lies under
    // them.
    for (auto stroke = from_top_down.rbegin(); stroke != from_top_down.rend(); ++stroke) {
        draw(cr, *stroke->first, stroke->second);
    }
}

void bitmap_store::draw(cairo_t* cr, const sprite& item, const rect& area, double opacity) {
    const rect part = item.shown.intersection(area);
    if (part.empty()) {
        return;
    }
    opacity *= item.opacity;
    if (const auto* fading = std::get_if<fading_parts>(&item.recipe)) {
        // A band at a time, so that even a fading veil needs no large piece of fresh memory.
        constexpr double band_height = 64;
        for (rect band = part; band.top < part.bottom; band.top = band.bottom) {
            band.bottom = std::min(band.top + band_height, part.bottom);
            draw_as_one(cr, fading->parts, band, opacity);
        }
    } else if (const auto* plain = std::get_if<plain_fill>(&item.recipe)) {
        fill(cr, part, plain->paint, opacity);
    } else {
        lay(cr, bitmap_of(item), item.area, part, opacity);
    }
}

// To the left and right of all the others, the lowest part is alone and can be drawn as it is.
void bitmap_store::draw_as_one(cairo_t* cr, const std::vector<sprite>& parts, const rect& band,
                               double opacity) {
    // Starts inside out, hence empty, until an upper part joins. In a band from 0 to 100 with
    // upper parts at 20 to 40 and 30 to 60 it ends up as 20 to 60, and the lowest part is drawn
    // directly at 0 to 20 and 60 to 100.
    rect shared{band.right, band.top, band.left, band.bottom};
    for (const sprite& upper : std::span(parts).subspan(1)) {
        if (upper.shown.overlaps(band)) {
            shared = shared.joined(upper.shown.intersection(band));
        }
    }
    if (shared.empty()) {
        draw(cr, parts.front(), band, opacity);
        return;
    }
    draw(cr, parts.front(), {band.left, band.top, shared.left, band.bottom}, opacity);
    draw(cr, parts.front(), {shared.right, band.top, band.right, band.bottom}, opacity);
    // Overlapping parts are first put together at their own opacities and then faded once. Fading
    // two opaque parts singly to 0.5 would let a quarter of the lower one show through the upper.
    lay(cr, gather(parts, shared).get(), shared, shared, opacity);
}

// Fading parts have no common bitmap and plain fills need none; bitmap_of cannot render either.
void bitmap_store::prepare(const sprite& item) {
    if (const auto* fading = std::get_if<fading_parts>(&item.recipe)) {
        for (const sprite& part : fading->parts) {
            prepare(part);
        }
    } else if (!std::holds_alternative<plain_fill>(item.recipe)) {
        bitmap_of(item);
    }
}

// Needs the whole list of the coming picture, unseen sprites included, since whatever it does not
// find there has to be rendered or parsed again.
void bitmap_store::keep_only(const std::vector<sprite>& in_view) {
    look_set looks;
    note_looks(in_view, looks);
    const auto out_of_view = [&looks](const auto& entry) { return !looks.contains(entry.first); };
    std::erase_if(bitmaps_, out_of_view);
    std::erase_if(drawings_, out_of_view);
}

std::size_t bitmap_store::bytes_kept() const {
    std::size_t total = 0;
    for (const auto& [look, image] : bitmaps_) {
        total += static_cast<std::size_t>(cairo_image_surface_get_stride(image.get())) *
                 static_cast<std::size_t>(cairo_image_surface_get_height(image.get()));
    }
    return total;
}

// The surface still belongs to the cache. The recipe must be a single_art or a composite.
cairo_surface_t* bitmap_store::bitmap_of(const sprite& item) {
    auto found = bitmaps_.find(item.look);
    if (found == bitmaps_.end()) {
        const auto* art = std::get_if<single_art>(&item.recipe);
        bitmap made = art ? render(item, *art) : render(item, std::get<composite>(item.recipe));
        // Rendering a composite can add its parts to bitmaps_ and rehash it, so the iterator is
        // taken from emplace and not kept from before.
        found = bitmaps_.emplace(item.look, std::move(made)).first;
    }
    return found->second.get();
}

bitmap bitmap_store::render(const sprite& item, const single_art& art) {
    bitmap image = make_bitmap(item.area);
    const canvas cr = make_canvas(image, item.area);
    const transform& t = art.to_display;
    const cairo_matrix_t matrix{t.a, t.b, t.c, t.d, t.tx, t.ty};
    cairo_transform(cr.get(), &matrix);
    // A matrix that cannot be inverted, such as one with zero scale, puts the context in an error
    // state; the bitmap then stays blank.
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) {
        return image;
    }

    const artwork& shown = art.source->art();
    const content::unit& owner = art.source->unit().source();
    if (const auto* drawing = std::get_if<const content::drawing*>(&shown)) {
        draw_svg(cr.get(), **drawing);
    } else if (const auto* text = std::get_if<const content::text*>(&shown)) {
        draw_text(cr.get(), **text, owner);
    } else if (const auto* written = std::get_if<written_field>(&shown)) {
        draw_field(cr.get(), *written, owner);
    } else if (const auto* shape = std::get_if<drawn_shape>(&shown)) {
        draw_shape(cr.get(), *shape);
    }
    return image;
}

bitmap bitmap_store::render(const sprite& item, const composite& whole) {
    // A warp starts from the parts as they lie flat, which is a different area from the one the
    // warped sprite takes up.
    const rect flat_area = whole.warp ? area_of(whole.parts) : item.area;
    bitmap image = gather(whole.parts, flat_area);
    if (whole.warp) {
        image = warped(image, flat_area, *whole.warp, item.area);
    }

    const canvas cr(cairo_create(image.get()));
    if (whole.tinted.amount > 0) {
        // ATOP colours what is there and leaves its alpha alone, so the tint does not fill the
        // empty surroundings.
        cairo_set_operator(cr.get(), CAIRO_OPERATOR_ATOP);
        set_colour(cr.get(), whole.tinted.toward, whole.tinted.amount);
        cairo_paint(cr.get());
    }
    if (whole.shadow.opacity > 0) {
        // The outline is taken after the warp, and DEST_OVER slides the shadow in beneath the
        // picture. This must precede the mask, which cuts the shadow as well.
        const bitmap outline = blurred_outline(image, static_cast<int>(whole.shadow.blur));
        cairo_set_operator(cr.get(), CAIRO_OPERATOR_DEST_OVER);
        set_colour(cr.get(), whole.shadow.shade, whole.shadow.opacity);
        cairo_mask_surface(cr.get(), outline.get(), 0, 0);
    }
    if (!whole.mask.empty()) {
        const bitmap shape = gather(whole.mask, item.area);
        // Keeps the picture in proportion to the mask's alpha; where the mask is empty, nothing
        // remains.
        cairo_set_operator(cr.get(), CAIRO_OPERATOR_DEST_IN);
        cairo_set_source_surface(cr.get(), shape.get(), 0, 0);
        cairo_paint(cr.get());
    }
    return image;
}

bitmap bitmap_store::gather(const std::vector<sprite>& parts, const rect& area) {
    bitmap image = make_bitmap(area);
    const canvas cr = make_canvas(image, area);
    draw_all(cr.get(), parts, area);
    return image;
}

void bitmap_store::draw_svg(cairo_t* cr, const content::drawing& drawing) {
    auto& parsed = drawings_[drawing.fingerprint];
    // A broken document leaves an entry with a null handle, so it is not parsed again on the next
    // frame.
    if (!parsed) {
        parsed = std::make_unique<parsed_drawing>();
        parsed->document.reset(rsvg_handle_new_from_data(
            reinterpret_cast<const guint8*>(drawing.svg.data()), drawing.svg.size(), nullptr));
    }
    if (parsed->document) {
        const rect box = to_rect(drawing.bounds);
        const RsvgRectangle viewport{box.left, box.top, box.width(), box.height()};
        rsvg_handle_render_document(parsed->document.get(), cr, &viewport, nullptr);
    }
}

}  // namespace tamsel::paint
