/*
 * Walks the tree from the topmost node down to find the clip that a touched point belongs to.
 * `search` carries the point into each node's own coordinates by the inverse transform, while
 * masks are tested in stage coordinates. A node that `is_open_at` refuses is skipped with
 * everything inside it.
 */
#include "platform/stage/hit_test.hpp"

namespace tamsel {
namespace {

bool is_open_at(const node& candidate, point in_parent, point on_stage) {
    const auto box = candidate.bounds_in_parent();
    const node* mask = candidate.mask();
    return candidate.look().visible && !candidate.inert() && !candidate.is_mask() && box &&
           box->contains(in_parent) && (!mask || mask->bounds_on_stage().contains(on_stage));
}

/// `owner` is the clip whose body the candidate would be.
node* search(node& candidate, node* owner, point in_parent, point on_stage) {
    const auto inverse = candidate.to_parent().inverse();
    if (!inverse || !is_open_at(candidate, in_parent, on_stage)) {
        return nullptr;
    }
    // Art counts as a hit on the clip around it; if that clip takes no input, null lets the search
    // go on to what lies beneath.
    if (!candidate.frames()) {
        return owner && owner->takes_pointer_input() ? owner : nullptr;
    }
    // A group that is not a clip passes its owner on.
    node* inner_owner = candidate.is_clip() ? &candidate : owner;
    for (auto child = candidate.children().rbegin(); child != candidate.children().rend();
         ++child) {
        if (node* found = search(**child, inner_owner, (*inverse)(in_parent), on_stage)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

node* clip_under(node& root, point place) {
    return stage_area.contains(place) ? search(root, nullptr, place, place) : nullptr;
}

}  // namespace tamsel
