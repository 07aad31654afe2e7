// The running tweens of a stage. Each changes one property of one node along the stage's time.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <span>
#include <vector>

#include "platform/stage/easing.hpp"
#include "platform/stage/time.hpp"
#include "platform/stage/tween_goal.hpp"

namespace tamsel {

class node;

class tween_list {
public:
    explicit tween_list(const duration& now) : now_(now) {}

    void activate(std::span<const tween_plugin> plugins);
    void start(node& target, const tween_goal& goal, duration length, easing curve);
    void end_glide(const node& target);
    /// Gives every tweened property its value for the present moment.
    void update();
    bool running() const { return !tweens_.empty(); }

private:
    enum class property { position, scale, opacity, tint, shadow };

    /// Sets the property for a share of the way.
    using setter = std::function<void(node&, double)>;

    struct tween {
        std::weak_ptr<node> target;
        property changed;
        duration start;
        duration length;
        easing curve;
        setter apply;
    };

    void end(const node& target, property changed);
    bool is_active(tween_plugin plugin, const node& target) const;

    const duration& now_;
    std::set<tween_plugin> plugins_;
    std::vector<tween> tweens_;
};

}  // namespace tamsel
