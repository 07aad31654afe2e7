// One thing in the stage's tree: a clip, a drawing, a text, a text field or a run-time shape.
// Behaviours reach nodes through `clip`; the painter and the tools read them directly.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/format/content.hpp"
#include "platform/stage/effects.hpp"
#include "platform/stage/motion_track.hpp"
#include "platform/stage/pointer_event.hpp"

namespace tamsel {

class content_unit;
class stage;
class timeline;

/// The properties that keyframes and code can both set.
struct pose {
    point position;
    point scale{1, 1};
    double rotation = 0;
    double opacity = 1;
    bool visible = true;

    bool operator==(const pose&) const = default;
};

struct written_field {
    const content::field* field;
    std::string words;
};

struct drawn_shape {
    std::string name;
    std::vector<segment> lines;
};

/// What a node shows besides its children; nothing for a clip.
using artwork = std::variant<std::monostate, const content::drawing*, const content::text*,
                             written_field, drawn_shape>;

rect to_rect(const content::box& box);

class node : public std::enable_shared_from_this<node> {
public:
    /// The root of a unit.
    explicit node(content_unit& unit);
    /// `layer` is the placement's number among those of its symbol.
    node(content_unit& unit, const content::placement& placed, std::size_t layer);
    node(content_unit& unit, drawn_shape shape);
    ~node();

    stage& world() const;
    content_unit& unit() const { return *unit_; }
    const std::string& name() const;
    const artwork& art() const { return art_; }
    /// The words of a text or a text field.
    std::optional<std::string_view> words() const;
    /// Null unless the node is a clip or a group.
    timeline* frames() const { return frames_.get(); }
    /// Unique among all nodes that the stage ever makes.
    std::uint64_t serial() const { return serial_; }
    /// Grows whenever anything changes in how the node or something inside it looks.
    std::uint64_t revision() const { return revision_; }
    void report_missing(std::string_view what, std::string_view name) const;

    // The tree

    bool is_root() const { return frames_ && !placed_; }
    node* parent() const { return parent_; }
    /// From the bottom up.
    const std::vector<std::shared_ptr<node>>& children() const { return children_; }
    node* child(std::string_view name) const;
    bool on_stage() const;
    /// Puts a placed node at its drawn depth, and any other on top.
    void adopt(std::shared_ptr<node> added);
    node& add_shape(std::string_view name);
    void raise(std::size_t left_above);
    /// Takes the node and all inside it off the stage for good. A unit shown in it runs on, out
    /// of view. The stage keeps the node until the turn is over.
    void end();
    bool ended() const { return ended_; }

    // The look

    const pose& look() const { return pose_; }
    const tint& tinted() const { return tint_; }
    const drop_shadow& shadow() const { return shadow_; }
    /// What a motion track has put in place of the pose's transform.
    const spatial_transform* tracked() const { return tracked_.get(); }
    const node* mask() const;
    bool is_mask() const { return is_mask_; }
    /// In the parent's coordinates.
    std::optional<rect> window() const;

    /// Leaves alone what code has set.
    void follow_keyframes(pose drawn);
    void follow_track(const std::optional<spatial_transform>& entry);
    void set_position(point place);
    void set_scale(point scale);
    void set_opacity(double opacity);
    void set_visible(bool visible);
    void set_tint(tint value);
    void set_shadow(drop_shadow value);
    void set_mask(node& shape);
    void set_text(std::string_view words);
    void draw(const segment& line);
    void clear();

    // Geometry. Hidden parts count; an empty clip has no bounds.

    transform to_parent() const;
    transform to_stage() const;
    point from_stage(point place) const;
    const std::optional<rect>& bounds() const;
    std::optional<rect> bounds_in_parent() const;
    /// For an empty clip, the point at which it stands.
    rect bounds_on_stage() const;

    // Pointer input

    /// Whether events can arise on it. Anything else is a piece of its parent's body.
    bool is_clip() const;
    /// Whether the node and all inside it are deaf to the pointer.
    bool inert() const;
    bool takes_pointer_input() const { return takes_pointer_input_; }
    bool hand_cursor() const { return hand_cursor_; }
    void set_pointer_input(bool taken) { takes_pointer_input_ = taken; }
    void set_hand_cursor(bool shown) { hand_cursor_ = shown; }
    /// An empty handler removes the one that was there.
    void set_handler(event kind, handler action);
    void notify(event kind) const;

private:
    /// Which of the pose's properties code has taken from the keyframes.
    struct taken_properties {
        bool position = false;
        bool scale = false;
        bool opacity = false;
        bool visible = false;
    };

    static constexpr std::size_t above_drawn_layers = SIZE_MAX;

    node(content_unit& unit, const content::placement* placed, std::size_t layer, artwork art);

    template <typename Value>
    void change(Value& property, const Value& value);
    void mark_changed();
    void leave_parent();
    std::optional<rect> art_bounds() const;

    content_unit* unit_;
    const content::placement* placed_;
    std::size_t layer_;
    std::uint64_t serial_;
    std::uint64_t revision_ = 0;
    artwork art_;
    std::unique_ptr<timeline> frames_;
    node* parent_ = nullptr;
    std::vector<std::shared_ptr<node>> children_;
    std::vector<std::pair<event, handler>> handlers_;

    pose pose_;
    tint tint_;
    drop_shadow shadow_;
    std::unique_ptr<spatial_transform> tracked_;
    std::weak_ptr<node> mask_;
    mutable std::optional<rect> bounds_;
    mutable bool bounds_known_ = false;

    taken_properties taken_;
    bool is_mask_ = false;
    bool takes_pointer_input_ = true;
    bool hand_cursor_ = false;
    bool ended_ = false;
};

/// Null once the node has ended.
inline node* living(const std::weak_ptr<node>& reference) {
    const auto target = reference.lock();
    return target && !target->ended() ? target.get() : nullptr;
}

}  // namespace tamsel
