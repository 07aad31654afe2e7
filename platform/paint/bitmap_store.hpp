// Makes the bitmaps of sprites, and keeps each for as long as something in view looks like it.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/paint/canvas.hpp"
#include "platform/paint/sprite.hpp"

namespace tamsel::paint {

class bitmap_store {
public:
    bitmap_store();
    ~bitmap_store();

    /// Paints `area` of a canvas in display pixels, sparing every pixel that an opaque sprite would
    /// paint over. Where no opaque sprite lies, the `ground` comes first.
    void draw_all(cairo_t* cr, const std::vector<sprite>& sprites, const rect& area,
                  std::optional<colour> ground = {});
    /// Makes the sprite's bitmaps ahead of need.
    void prepare(const sprite& item);
    void keep_only(const std::vector<sprite>& in_view);
    std::size_t bytes_kept() const;

private:
    struct parsed_drawing;

    void draw(cairo_t* cr, const sprite& item, const rect& area, double opacity = 1);
    void draw_as_one(cairo_t* cr, const std::vector<sprite>& parts, const rect& band,
                     double opacity);
    cairo_surface_t* bitmap_of(const sprite& item);
    bitmap render(const sprite& item, const single_art& art);
    bitmap render(const sprite& item, const composite& whole);
    bitmap gather(const std::vector<sprite>& parts, const rect& area);
    void draw_svg(cairo_t* cr, const content::drawing& drawing);

    std::unordered_map<std::uint64_t, bitmap> bitmaps_;
    /// A drawing that grows or turns needs a new bitmap on each frame, but not a new parse.
    std::unordered_map<std::uint64_t, std::unique_ptr<parsed_drawing>> drawings_;
};

}  // namespace tamsel::paint
