#include "platform/paint/painter.hpp"

#include <malloc.h>

#include <algorithm>

namespace tamsel::paint {
namespace {

constexpr colour margin_colour = 0x22304A;
constexpr double faintest_seen = 0.01;

double size_of(const rect& area) {
    return area.width() * area.height();
}

/// Adds a rectangle, joining it with any that can be repainted with it at no greater cost.
void add_damage(std::vector<rect>& damage, rect area) {
    const auto worth_joining = [&area](const rect& other) {
        return size_of(area.joined(other)) <= size_of(area) + size_of(other);
    };
    for (auto near = std::ranges::find_if(damage, worth_joining); near != damage.end();
         near = std::ranges::find_if(damage, worth_joining)) {
        area = area.joined(*near);
        damage.erase(near);
    }
    damage.push_back(area);
}

/// Left to itself, the allocator takes large bitmaps from its heap, which then grows by a whole one
/// whenever no hole fits. This has it map those over an eighth of the screen apart. Smaller ones
/// can be made anew on every frame, and are quicker to get from the heap.
void keep_large_bitmaps_out_of_the_heap(const rect& screen) {
    const int screen_bytes = 4 * static_cast<int>(size_of(screen));
    mallopt(M_MMAP_THRESHOLD, screen_bytes / 8);
    mallopt(M_TRIM_THRESHOLD, screen_bytes * 2);
}

}  // namespace

std::vector<rect> painter::paint(const node& root, cairo_surface_t* screen) {
    const viewport view(cairo_image_surface_get_width(screen),
                        cairo_image_surface_get_height(screen));
    if (view == view_ && root.revision() == revision_) {
        return {};
    }

    std::vector<sprite> sprites = flatten(root, view);
    store_.keep_only(sprites);
    // Making their bitmaps now leaves the first frame of a fade with only the painting to do.
    const auto is_unseen = [](const sprite& each) { return each.opacity < faintest_seen; };
    for (const sprite& each : sprites) {
        if (is_unseen(each)) {
            store_.prepare(each);
        }
    }
    std::erase_if(sprites, is_unseen);

    std::vector<rect> damage = changes_to(sprites);
    if (view != view_) {
        damage = {view.display()};
        keep_large_bitmaps_out_of_the_heap(view.display());
    }
    view_ = view;
    revision_ = root.revision();

    const canvas cr(cairo_create(screen));
    for (const rect& area : damage) {
        store_.draw_all(cr.get(), sprites, area, margin_colour);
    }
    cairo_surface_flush(screen);
    return damage;
}

std::vector<rect> painter::changes_to(const std::vector<sprite>& sprites) {
    std::vector<rect> damage;
    auto before = std::exchange(painted_, {});
    painted_.reserve(sprites.size());
    std::size_t highest_so_far = 0;
    for (const sprite& each : sprites) {
        const footprint mark{each.look, each.area, each.shown, each.opacity};
        painted_.emplace(each.serial, painted_sprite{mark, painted_.size()});

        // A sprite that was beneath one that it now lies above has changed, too.
        const auto old = before.find(each.serial);
        if (old != before.end() && old->second.mark == mark &&
            old->second.depth >= highest_so_far) {
            highest_so_far = old->second.depth;
            before.erase(old);
        } else {
            add_damage(damage, each.shown);
        }
    }
    for (const auto& [serial, gone] : before) {
        add_damage(damage, gone.mark.shown);
    }
    return damage;
}

}  // namespace tamsel::paint
