/*
 * Moves properties of nodes from their present values to a goal over time. `start` makes one tween
 * for each property in the goal, each with a setter that remembers both ends. `update` must follow
 * each move of the clock; it gives the setters their share of the way and then drops tweens that
 * are over or have lost their target.
 */
#include "platform/stage/tween_list.hpp"

#include "platform/stage/node.hpp"

namespace tamsel {
namespace {

/// The scale at which the node's bounding box has that size in its parent.
point scale_for(const node& target, extent size) {
    const point scale = target.look().scale;
    const auto box = target.bounds_in_parent();
    // At scale 0.5 with a box 100 wide, a width of 200 needs 0.5 * 200 / 100 = 1. Without a box
    // the scale stays as it is.
    return box ? point{scale.x * size.width / box->width(), scale.y * size.height / box->height()}
               : scale;
}

}  // namespace

void tween_list::activate(std::span<const tween_plugin> plugins) {
    plugins_.insert(plugins.begin(), plugins.end());
}

bool tween_list::is_active(tween_plugin plugin, const node& target) const {
    // A missing plug-in is reported and leaves out only the part of the goal that needs it. The
    // report counts plug-ins from 1.
    if (!plugins_.contains(plugin)) {
        target.report_missing("active plug-in", std::to_string(static_cast<int>(plugin) + 1));
        return false;
    }
    return true;
}

void tween_list::start(node& target, const tween_goal& goal, duration length, easing curve) {
    const auto add = [&](property changed, setter apply) {
        // A node has at most one tween for a property. The old one stops where it stands, and the
        // new one sets out from there.
        end(target, changed);
        tweens_.push_back(
            {target.weak_from_this(), changed, now_, length, curve, std::move(apply)});
    };
    const pose& look = target.look();

    if (goal.position) {
        add(property::position, [from = look.position, to = *goal.position](node& n, double share) {
            n.set_position(lerp(from, to, share));
        });
    }
    if (goal.size) {
        add(property::scale, [from = look.scale, to = scale_for(target, *goal.size)](
                                 node& n, double share) { n.set_scale(lerp(from, to, share)); });
    }
    if (goal.opacity) {
        add(property::opacity, [from = look.opacity, to = *goal.opacity](node& n, double share) {
            n.set_opacity(std::lerp(from, to, share));
        });
    }
    if (goal.fade && is_active(tween_plugin::hiding_opacity, target)) {
        // Shares its property with plain opacity, so a goal that holds both keeps only the fade.
        add(property::opacity, [from = look.opacity, to = *goal.fade](node& n, double share) {
            n.set_opacity(std::lerp(from, to, share));
            // Fading in shows the clip from the first step, as `to` is above 0; fading out to 0
            // hides it once the opacity gets there.
            n.set_visible(n.look().opacity > 0 || to > 0);
        });
    }
    if (goal.tinted && is_active(tween_plugin::colour_transform, target)) {
        add(property::tint, [from = target.tinted(), to = *goal.tinted](node& n, double share) {
            // The goal's colour applies from the first step; only its amount is blended.
            n.set_tint({to.toward, std::lerp(from.amount, to.amount, share)});
        });
    }
    if (goal.shadow && is_active(tween_plugin::drop_shadow, target)) {
        add(property::shadow, [from = target.shadow(), to = *goal.shadow](node& n, double share) {
            n.set_shadow({to.shade, std::lerp(from.opacity, to.opacity, share),
                          std::lerp(from.blur, to.blur, share)});
        });
    }
}

void tween_list::end(const node& target, property changed) {
    // The value stays where the last update left it.
    std::erase_if(tweens_, [&](const tween& each) {
        return each.changed == changed && living(each.target) == &target;
    });
}

void tween_list::end_glide(const node& target) {
    end(target, property::position);
}

void tween_list::update() {
    const auto is_over = [this](const tween& each) { return now_ >= each.start + each.length; };
    for (const tween& each : tweens_) {
        if (node* target = living(each.target)) {
            const double t = std::chrono::duration<double>(now_ - each.start) / each.length;
            // The last step takes exactly 1 whatever the curve gives, so the goal is met. A tween
            // of 400 ms has t = 0.25 after 100 ms; one of zero length is over at its first update,
            // and its curve is not asked.
            each.apply(*target, is_over(each) ? 1 : each.curve(t));
        }
    }
    // Removal comes after the loop, so a tween that is over has had its last step.
    std::erase_if(tweens_,
                  [&](const tween& each) { return is_over(each) || !living(each.target); });
}

}  // namespace tamsel
