/*
 * Works directly on the memory of cairo image surfaces to make a soft shadow outline and a
 * perspective warp. Both functions reach the bytes through pixels, which flushes cairo's pending
 * drawing first and reports the change when it is destroyed. The outline is blurred in place by
 * means over rows and columns; the warp fills a fresh bitmap by asking, for each target pixel,
 * where in the source it comes from.
 */
#include "platform/paint/filters.hpp"

#include <vector>

namespace tamsel::paint {
namespace {

/// Direct access to a bitmap's memory, for as long as this lives.
class pixels {
public:
    explicit pixels(const bitmap& image)
        : width(cairo_image_surface_get_width(image.get())),
          height(cairo_image_surface_get_height(image.get())),
          stride(cairo_image_surface_get_stride(image.get())),
          surface_(image.get()) {
        cairo_surface_flush(surface_);
    }
    pixels(const pixels&) = delete;
    pixels& operator=(const pixels&) = delete;
    ~pixels() { cairo_surface_mark_dirty(surface_); }

    std::uint8_t* row(std::ptrdiff_t y) const {
        return cairo_image_surface_get_data(surface_) + y * stride;
    }

    const std::ptrdiff_t width;
    const std::ptrdiff_t height;
    const std::ptrdiff_t stride;

private:
    // Not owned. Being the bare surface, it still holds when the bitmap is moved out on return,
    // before the destructor marks it dirty.
    cairo_surface_t* surface_;
};

/// Replaces each of `count` values, `step` bytes apart, by the mean of those within `radius`.
void average(std::uint8_t* first, std::ptrdiff_t count, std::ptrdiff_t step, std::ptrdiff_t radius,
             std::vector<int>& sums) {
    sums.assign(static_cast<std::size_t>(count) + 1, 0);
    // Entry i holds the sum of the first i values, so a window is one subtraction whatever its
    // radius, and the values can be overwritten in place.
    int* sum_before = sums.data();
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        sum_before[i + 1] = sum_before[i] + first[i * step];
    }
    // Divides by the full window even at the ends, as if zeros lay beyond: 90, 90, 90 with radius
    // 1 becomes 60, 90, 60.
    const float share = 1.0F / static_cast<float>(2 * radius + 1);
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        const int sum = sum_before[std::min(count, i + radius + 1)] -
                        sum_before[std::max<std::ptrdiff_t>(0, i - radius)];
        first[i * step] = static_cast<std::uint8_t>(static_cast<float>(sum) * share);
    }
}

/// Writes the four channels of the source at `place`, mixed from the pixels around it.
void sample(const pixels& source, point place, std::uint8_t* out) {
    // Pixel centres lie at one half. For x = 3.7 the corner is pixel 3 and the share 0.2, so pixel
    // 3 weighs 0.8 and pixel 4 weighs 0.2.
    const point corner{std::floor(place.x - 0.5), std::floor(place.y - 0.5)};
    const point share = place - corner - point{0.5, 0.5};
    std::array<double, 4> mixed{};
    for (const point step : rect{0, 0, 1, 1}.corners()) {
        const point at = corner + step;
        if (rect{0, 0, static_cast<double>(source.width), static_cast<double>(source.height)}
                .contains(at)) {
            const double weight =
                (1 - std::abs(step.x - share.x)) * (1 - std::abs(step.y - share.y));
            const std::uint8_t* in = source.row(static_cast<std::ptrdiff_t>(at.y)) +
                                     4 * static_cast<std::ptrdiff_t>(at.x);
            for (std::size_t channel = 0; channel < mixed.size(); ++channel) {
                mixed[channel] += weight * in[channel];
            }
        }
    }
    for (const double channel : mixed) {
        *out++ = static_cast<std::uint8_t>(channel);
    }
}

}  // namespace

bitmap blurred_outline(const bitmap& source, int reach) {
    bitmap outline(cairo_image_surface_create(CAIRO_FORMAT_A8,
                                              cairo_image_surface_get_width(source.get()),
                                              cairo_image_surface_get_height(source.get())));
    const canvas copy(cairo_create(outline.get()));
    cairo_set_source_surface(copy.get(), source.get(), 0, 0);
    cairo_paint(copy.get());

    // Two box blurs in each direction are soft enough for a shadow.
    const pixels alpha(outline);
    std::vector<int> sums;
    for (int pass = 0; pass < 2; ++pass) {
        for (std::ptrdiff_t y = 0; y < alpha.height; ++y) {
            // A reach of 20 gives a radius of 5, and two passes spread the outline by 10 pixels.
            // Below 4 the radius is 0 and the outline stays sharp.
            average(alpha.row(y), alpha.width, 1, reach / 4, sums);
        }
        for (std::ptrdiff_t x = 0; x < alpha.width; ++x) {
            average(alpha.row(0) + x, alpha.height, alpha.stride, reach / 4, sums);
        }
    }
    return outline;
}

bitmap warped(const bitmap& source, const rect& source_area, const homography& warp,
              const rect& target_area) {
    bitmap target = make_bitmap(target_area);
    // Read from right to left: a target pixel to its centre on the display, back through the warp,
    // then to source pixels. With a warp that moves nothing, target left 100 and source left 90,
    // pixel 0 goes to 100.5 and then to 10.5, the centre of pixel 10.
    const homography back =
        homography(transform::shift({-source_area.left, -source_area.top})) * warp.inverse() *
        homography(transform::shift({target_area.left + 0.5, target_area.top + 0.5}));
    const pixels from(source);
    const pixels to(target);
    for (std::ptrdiff_t y = 0; y < to.height; ++y) {
        std::uint8_t* row = to.row(y);
        for (std::ptrdiff_t x = 0; x < to.width; ++x) {
            sample(from, back({static_cast<double>(x), static_cast<double>(y)}), row + 4 * x);
        }
    }
    return target;
}

}  // namespace tamsel::paint
