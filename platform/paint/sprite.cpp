/*
 * Flattens the visible node tree into a list of sprites in display pixels, ordered from bottom to
 * top. The collector walks the other way, topmost first, so the opaque areas it has noted let it
 * skip whole branches beneath them. A node with an effect has its contents gathered by a nested
 * collector and becomes one sprite, or hands its parts on where that looks the same. Looks are
 * fingerprints taken relative to position, so that a thing which merely moves can find its bitmap
 * again.
 */
#include "platform/paint/sprite.hpp"

#include <algorithm>

#include "platform/format/fingerprint.hpp"
#include "platform/stage/content_unit.hpp"

namespace tamsel::paint {
namespace {

// Edges that meet before rounding still meet after it, so adjoining fills leave no gap.
rect rounded(const rect& r) {
    return {std::round(r.left), std::round(r.top), std::round(r.right), std::round(r.bottom)};
}

// Outwards, so that the softened edge pixels of artwork are not cut off.
rect rounded_out(const rect& r) {
    return {std::floor(r.left), std::floor(r.top), std::ceil(r.right), std::ceil(r.bottom)};
}

/// On a whole pixel, a thing keeps its bitmap however it moves.
transform snapped(transform t) {
    t.tx = std::round(t.tx);
    t.ty = std::round(t.ty);
    return t;
}

void add_rect(fingerprint& print, const rect& r, point origin) {
    print.add(r.left - origin.x, r.top - origin.y, r.right - origin.x, r.bottom - origin.y);
}

void add_sprites(fingerprint& print, const std::vector<sprite>& parts, point origin) {
    for (const sprite& part : parts) {
        // The serial is left out, so nodes that look alike can share one bitmap.
        print.add(part.look, part.opacity);
        add_rect(print, part.area, origin);
        add_rect(print, part.shown, origin);
    }
}

fingerprint fingerprint_of(const artwork& art) {
    fingerprint print(art.index());
    if (const auto* drawing = std::get_if<const content::drawing*>(&art)) {
        print.add((*drawing)->fingerprint);
    } else if (const auto* text = std::get_if<const content::text*>(&art)) {
        print.add((*text)->fingerprint);
    } else if (const auto* written = std::get_if<written_field>(&art)) {
        print.add(written->field->lettering->fingerprint, written->words);
    } else if (const auto* shape = std::get_if<drawn_shape>(&art)) {
        for (const auto& [from, to, style] : shape->lines) {
            print.add(from.x, from.y, to.x, to.y, style.thickness, style.ink, style.opacity);
        }
    }
    return print;
}

/// Gathers sprites from the top down, so that it knows what is covered before it looks inside.
class collector {
public:
    // What a node takes over from above. The window is in display pixels and shrinks on the way
    // down; unit_to_display scales shadows and places the perspective of warps.
    struct context {
        transform parent_to_display;
        transform unit_to_display;
        rect window;
    };

    explicit collector(const rect& screen) : screen_(screen) {}

    void visit(const node& item, const context& outer) {
        const auto box = item.bounds_in_parent();
        if (!box || !item.look().visible) {
            return;
        }
        rect window = outer.window;
        if (const auto own = item.window()) {
            window = window.intersection(rounded(outer.parent_to_display(*own)));
        }
        const rect reach = rounded(outer.parent_to_display(*box)).intersection(window);
        // A branch is skipped when one opaque area holds all of it; two that cover half each do
        // not count.
        if (reach.empty() || is_covered(reach)) {
            return;
        }

        const transform to_display = snapped(outer.parent_to_display * item.to_parent());
        const context inner{to_display, item.is_root() ? to_display : outer.unit_to_display,
                            window};
        if (has_effect(item)) {
            add_composite(item, outer, inner);
        } else {
            add_contents(item, inner);
        }
    }

    std::vector<sprite> from_bottom_up() && {
        std::ranges::reverse(sprites_);
        return std::move(sprites_);
    }

private:
    static bool is_warped(const node& item) {
        return item.tracked() && !item.tracked()->in_plane();
    }

    static bool has_effect(const node& item) {
        return item.look().opacity < 1 || item.mask() || item.tinted().amount > 0 ||
               item.shadow().opacity > 0 || is_warped(item);
    }

    bool is_covered(const rect& area) const {
        return std::ranges::any_of(covers_, [&](const rect& each) { return each.contains(area); });
    }

    void add(sprite made) {
        // A plain fill at opacity 0 has nothing to prepare. Other kinds stay in the list, so that
        // the painter can make their bitmaps before they fade in.
        if (made.shown.empty() ||
            (made.opacity == 0 && std::holds_alternative<plain_fill>(made.recipe))) {
            return;
        }
        if (made.opaque()) {
            covers_.push_back(made.shown);
        }
        sprites_.push_back(std::move(made));
    }

    void add_contents(const node& item, const context& inner) {
        if (!item.frames()) {
            add_art(item, inner);
        }
        for (auto child = item.children().rbegin(); child != item.children().rend(); ++child) {
            // A mask is a shape for another node and is not shown itself; add_composite collects
            // it.
            if (!(*child)->is_mask()) {
                visit(**child, inner);
            }
        }
    }

    void add_art(const node& item, const context& inner) {
        const auto* drawing = std::get_if<const content::drawing*>(&item.art());
        const rect bounds = item.bounds().value_or(rect{});
        const transform& t = inner.parent_to_display;
        if (drawing && (*drawing)->svg.empty()) {
            const rect area = rounded(t(bounds));
            add({item.serial(), (*drawing)->fingerprint, area, area.intersection(inner.window),
                 (*drawing)->opacity, plain_fill{(*drawing)->colour}});
            return;
        }

        rect area = rounded_out(t(bounds));
        // Art larger than the screen is trimmed, which limits its bitmap but ties its look to its
        // position. Smaller art stays whole even when partly outside, so it can slide in without a
        // new bitmap.
        if (area.width() > screen_.width() || area.height() > screen_.height()) {
            area = area.intersection(screen_);
        }

        fingerprint look = fingerprint_of(item.art());
        // The shift itself is left out: an area of 90 to 130 at shift 100 and one of 95 to 135 at
        // shift 105 both count as -10 to 30.
        look.add(t.a, t.b, t.c, t.d);
        add_rect(look, area, {t.tx, t.ty});
        add({item.serial(), look.value(), area, area.intersection(inner.window), 1,
             single_art{&item, t}});
    }

    std::vector<sprite> contents_of(const node& item, context inner) const {
        // Starts without covers and with the full screen as window, since whatever hides or clips
        // the group from outside must not change its bitmap. Nor may opaque parts inside a faded
        // group hide what lies beneath it.
        collector nested(screen_);
        inner.window = screen_;
        nested.add_contents(item, inner);
        return std::move(nested).from_bottom_up();
    }

    void add_composite(const node& item, const context& outer, const context& inner) {
        composite whole;
        whole.parts = contents_of(item, inner);
        if (whole.parts.empty()) {
            return;
        }
        rect area = area_of(whole.parts);
        rect window = inner.window;

        if (const node* mask = item.mask()) {
            // The mask may hang elsewhere in the tree, so its place goes through the stage.
            // Starting from the item's parent keeps it in line with the rounded shifts above the
            // item. A masked item needs a parent.
            const transform stage_to_display =
                outer.parent_to_display * item.parent()->to_stage().inverse().value_or(transform{});
            auto shape = contents_of(
                *mask, {snapped(stage_to_display * mask->to_stage()), inner.unit_to_display, {}});
            if (shape.empty()) {
                return;
            }
            window = window.intersection(area_of(shape));
            // A single opaque sprite cuts just as its rectangle does, so the window does the work
            // and no mask bitmap is needed.
            if (shape.size() > 1 || !shape.front().opaque()) {
                whole.mask = std::move(shape);
            }
        }
        // Copied only when it shows, since the test for plain below compares with the defaults.
        if (item.tinted().amount > 0) {
            whole.tinted = item.tinted();
        }
        if (item.shadow().opacity > 0) {
            whole.shadow = item.shadow();
            // Scales the blur from the unit to display pixels: 10 at a scale of 1.5 makes 15.
            whole.shadow.blur = std::round(whole.shadow.blur * inner.unit_to_display.a);
            area = area.grown(whole.shadow.blur);
        }
        if (is_warped(item)) {
            whole.warp = warp_of(item, inner);
            area = rounded_out(mapped_bounds(area, *whole.warp));
        }
        area = area.intersection(screen_);

        const bool plain = whole.mask.empty() && !whole.warp && whole.tinted == tint{} &&
                           whole.shadow == drop_shadow{};
        // Fading parts one by one differs from fading them together only where they overlap, so a
        // single part or full opacity needs no group.
        if (plain && (whole.parts.size() == 1 || item.look().opacity == 1)) {
            add_apart(std::move(whole.parts), item.look().opacity, window);
        } else if (!area.empty()) {
            // The look is taken here, before whole is moved into the recipe. The item's own
            // opacity is not in it, so a fade keeps its bitmaps.
            sprite made{item.serial(),
                        look_of(whole, area),
                        area,
                        area.intersection(window),
                        item.look().opacity,
                        {}};
            if (plain) {
                made.recipe = fading_parts{std::move(whole.parts)};
            } else {
                made.recipe = std::move(whole);
            }
            add(std::move(made));
        }
    }

    /// For parts that look the same one by one as taken together, and so need no bitmap more.
    void add_apart(std::vector<sprite> parts, double opacity, const rect& window) {
        // Parts come from bottom to top, but the collector adds from the top down.
        for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
            part->opacity *= opacity;
            part->shown = part->shown.intersection(window);
            add(std::move(*part));
        }
    }

    static homography warp_of(const node& item, const context& inner) {
        const transform to_unit =
            inner.unit_to_display.inverse().value_or(transform{}) * inner.parent_to_display;
        const homography seen({to_unit, item.tracked()->depth}, item.unit().projection());
        // Read from right to left: from flat display pixels back to the item, through the
        // perspective into the unit, and out to the display. It can thus be used on parts already
        // painted flat.
        return homography(inner.unit_to_display) * seen *
               homography(inner.parent_to_display).inverse();
    }

    static std::uint64_t look_of(const composite& whole, const rect& area) {
        const point origin{area.left, area.top};
        fingerprint look(area.width(), area.height(), whole.tinted.toward, whole.tinted.amount,
                         whole.shadow.shade, whole.shadow.opacity, whole.shadow.blur);
        add_sprites(look, whole.parts, origin);
        add_sprites(look, whole.mask, origin);
        if (whole.warp) {
            add_rect(look, mapped_bounds(area, *whole.warp), origin);
        }
        return look.value();
    }

    rect screen_;
    std::vector<sprite> sprites_;
    std::vector<rect> covers_;
};

}  // namespace

std::vector<sprite> flatten(const node& root, const viewport& view) {
    const rect screen = rounded(view.to_display()(stage_area));
    collector all(screen);
    all.visit(root, {view.to_display(), view.to_display(), screen});
    return std::move(all).from_bottom_up();
}

rect area_of(const std::vector<sprite>& parts) {
    // Needs at least one part. Takes what is shown and not the full areas, so clipped pieces do
    // not enlarge the bitmap.
    rect area = parts.front().shown;
    for (const sprite& part : parts) {
        area = area.joined(part.shown);
    }
    return area;
}

}  // namespace tamsel::paint
