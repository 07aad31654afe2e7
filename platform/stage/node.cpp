/*
 * Builds the nodes of the stage's tree from placed content or run-time shapes, and keeps their
 * look, order and geometry. Keyframes, motion tracks and code all write the look through setters
 * that call `mark_changed`, which raises the revision and drops the cached bounds from the node up
 * to its topmost ancestor. Bounds are then worked out again on demand from the node's art and its
 * children. Parents own their children by shared pointer and children point back with a bare
 * pointer, so `leave_parent` has to clear both sides together.
 */
#include "platform/stage/node.hpp"

#include <algorithm>

#include "platform/stage/content_unit.hpp"
#include "platform/stage/stage.hpp"
#include "platform/stage/timeline.hpp"

namespace tamsel {
namespace {

// Drawings and texts are borrowed from the unit's content, while a field starts with its own copy
// of the words so that `set_text` can change them. The empty result for other kinds tells the
// constructor to build a timeline.
artwork art_of(const content::placement& placed, const content::unit& source) {
    switch (placed.kind) {
        case content::kind::Drawing:
            return source.drawings[placed.index].get();
        case content::kind::Text:
            return source.texts[placed.index].get();
        case content::kind::Field: {
            const content::field& field = *source.fields[placed.index];
            return written_field{&field, field.lettering->words};
        }
        default:
            return {};
    }
}

void include(std::optional<rect>& whole, const rect& part) {
    whole = whole ? whole->joined(part) : part;
}

}  // namespace

rect to_rect(const content::box& box) {
    return {box.left(), box.top(), box.right(), box.bottom()};
}

node::node(content_unit& unit, const content::placement* placed, std::size_t layer, artwork art)
    : unit_(&unit),
      placed_(placed),
      layer_(layer),
      serial_(unit.world().next_serial()),
      art_(std::move(art)) {}

// A unit's last symbol is its root. Having a timeline but no placement is what `is_root` tests.
node::node(content_unit& unit) : node(unit, nullptr, above_drawn_layers, {}) {
    frames_ = std::make_unique<timeline>(*this, *unit.source().symbols.back());
}

node::node(content_unit& unit, const content::placement& placed, std::size_t layer)
    : node(unit, &placed, layer, art_of(placed, unit.source())) {
    // No art means a clip or a group, whose index counts among the symbols instead.
    if (std::holds_alternative<std::monostate>(art_)) {
        frames_ = std::make_unique<timeline>(*this, *unit.source().symbols[placed.index]);
    }
}

node::node(content_unit& unit, drawn_shape shape)
    : node(unit, nullptr, above_drawn_layers, std::move(shape)) {}

// Defined here because the header only declares `timeline`, and destroying `frames_` needs the
// whole type.
node::~node() = default;

stage& node::world() const {
    return unit_->world();
}

const std::string& node::name() const {
    static const std::string nameless;
    if (const auto* shape = std::get_if<drawn_shape>(&art_)) {
        return shape->name;
    }
    return placed_ ? placed_->name : nameless;
}

std::optional<std::string_view> node::words() const {
    if (const auto* text = std::get_if<const content::text*>(&art_)) {
        return (*text)->words;
    }
    if (const auto* field = std::get_if<written_field>(&art_)) {
        return field->words;
    }
    return std::nullopt;
}

void node::report_missing(std::string_view what, std::string_view name) const {
    // `this->name()` is spelled out because the parameter hides the method.
    world().fault(unit_->name() + ": " + (is_root() ? "the root" : "'" + this->name() + "'") +
                  " has no " + std::string(what) + " '" + std::string(name) + "'");
}

// Searches from the bottom up, so among children of the same name the lowest is found.
node* node::child(std::string_view name) const {
    const auto found =
        std::ranges::find_if(children_, [name](const auto& each) { return each->name() == name; });
    return found == children_.end() ? nullptr : found->get();
}

// A node that has ended has no parent and so is off the stage, as is everything still held inside
// a detached root.
bool node::on_stage() const {
    return parent_ ? parent_->on_stage() : this == world().root();
}

void node::adopt(std::shared_ptr<node> added) {
    // Stops at the first child with a strictly greater layer, so equal layers stack in order of
    // arrival. Among layers 0, 2 and `above_drawn_layers`, a new layer 1 goes between 0 and 2.
    const auto above = std::ranges::find_if(
        children_, [&](const auto& each) { return each->layer_ > added->layer_; });
    added->parent_ = this;
    children_.insert(above, std::move(added));
    mark_changed();
}

node& node::add_shape(std::string_view name) {
    adopt(std::make_shared<node>(*unit_, drawn_shape{std::string(name), {}}));
    // A shape has the greatest layer, so `adopt` has put it last.
    return *children_.back();
}

// `left_above` is how many siblings stay in front; larger numbers stop at the bottom. With five
// children and 1, four remain after the erase and the node goes in at index 3, below one of them.
void node::raise(std::size_t left_above) {
    if (!parent_) {
        return;
    }
    auto& siblings = parent_->children_;
    // Keeps the node alive while it is out of the list.
    auto self = shared_from_this();
    std::erase(siblings, self);
    const auto above = static_cast<std::ptrdiff_t>(std::min(left_above, siblings.size()));
    siblings.insert(siblings.end() - above, std::move(self));
    // Nodes placed later by keyframes with a drawn layer now go in below this one.
    layer_ = above_drawn_layers;
    parent_->mark_changed();
}

void node::end() {
    if (ended_) {
        return;
    }
    // Set before anything else, so that a repeated call returns at once.
    ended_ = true;
    // Has to come before `leave_parent`, which may drop the last other reference to this node.
    world().keep_for_turn(shared_from_this());
    leave_parent();
    while (!children_.empty()) {
        node& last = *children_.back();
        // Both calls take the child out of the list through `leave_parent`, which lets the loop
        // finish. The root of a loaded unit is only detached, because its unit runs on.
        last.is_root() ? last.leave_parent() : last.end();
    }
}

void node::leave_parent() {
    if (node* former = std::exchange(parent_, nullptr)) {
        // Children mostly end from the top down, so the search starts there.
        auto& siblings = former->children_;
        const auto found = std::find_if(siblings.rbegin(), siblings.rend(),
                                        [this](const auto& each) { return each.get() == this; });
        // A reverse iterator's base is one past its element, hence the step back. The list may
        // have held the last reference, so only the local `former` is used afterwards.
        siblings.erase(std::prev(found.base()));
        former->mark_changed();
    }
}

const node* node::mask() const {
    return living(mask_);
}

std::optional<rect> node::window() const {
    return placed_ && placed_->window ? std::optional(to_rect(*placed_->window)) : std::nullopt;
}

// Ancestors are marked too, since their bounds and their look include this node.
void node::mark_changed() {
    for (node* each = this; each; each = each->parent_) {
        ++each->revision_;
        each->bounds_known_ = false;
    }
}

template <typename Value>
void node::change(Value& property, const Value& value) {
    // Setting an equal value leaves the revision and the cached bounds as they are.
    if (property != value) {
        property = value;
        mark_changed();
    }
}

// Puts back the current value of each property that code has taken, then compares the whole pose,
// so a frame raises the revision at most once. Rotation has no such flag and follows the
// keyframes.
void node::follow_keyframes(pose drawn) {
    drawn.position = taken_.position ? pose_.position : drawn.position;
    drawn.scale = taken_.scale ? pose_.scale : drawn.scale;
    drawn.opacity = taken_.opacity ? pose_.opacity : drawn.opacity;
    drawn.visible = taken_.visible ? pose_.visible : drawn.visible;
    change(pose_, drawn);
}

void node::follow_track(const std::optional<spatial_transform>& entry) {
    // Nothing after nothing is no change; otherwise the new entry is compared with the stored one.
    if (tracked_ ? entry != *tracked_ : entry.has_value()) {
        tracked_ = entry ? std::make_unique<spatial_transform>(*entry) : nullptr;
        mark_changed();
    }
}

void node::set_position(point place) {
    // Claims the position even if the value is the same; nothing gives it back to the keyframes.
    // The setters for scale, opacity and visibility work alike.
    taken_.position = true;
    change(pose_.position, place);
}

void node::set_scale(point scale) {
    taken_.scale = true;
    change(pose_.scale, scale);
}

void node::set_opacity(double opacity) {
    taken_.opacity = true;
    change(pose_.opacity, opacity);
}

void node::set_visible(bool visible) {
    taken_.visible = true;
    change(pose_.visible, visible);
}

void node::set_tint(tint value) {
    change(tint_, value);
}

void node::set_shadow(drop_shadow value) {
    change(shadow_, value);
}

void node::set_mask(node& shape) {
    // A weak reference, so the mask does not keep the shape alive; once the shape has ended,
    // `mask` returns null and the node shows unmasked.
    mask_ = shape.weak_from_this();
    shape.is_mask_ = true;
    mark_changed();
}

void node::set_text(std::string_view words) {
    if (auto* field = std::get_if<written_field>(&art_)) {
        change(field->words, std::string(words));
    } else {
        report_missing("text field for", words);
    }
}

void node::draw(const segment& line) {
    if (auto* shape = std::get_if<drawn_shape>(&art_)) {
        shape->lines.push_back(line);
        mark_changed();
    }
}

void node::clear() {
    if (auto* shape = std::get_if<drawn_shape>(&art_); shape && !shape->lines.empty()) {
        shape->lines.clear();
        mark_changed();
    }
}

transform node::to_parent() const {
    // A tracked transform replaces position, scale and rotation together, while opacity and
    // visibility still come from the pose.
    return tracked_ ? tracked_->flat
                    : transform::placing(pose_.position, pose_.scale, pose_.rotation);
}

transform node::to_stage() const {
    return parent_ ? parent_->to_stage() * to_parent() : to_parent();
}

point node::from_stage(point place) const {
    // If the transform cannot be inverted, the identity stands in and the point comes back as it
    // was.
    return to_stage().inverse().value_or(transform{})(place);
}

std::optional<rect> node::art_bounds() const {
    std::optional<rect> box;
    if (const auto* drawing = std::get_if<const content::drawing*>(&art_)) {
        box = to_rect((*drawing)->bounds);
    } else if (const auto* text = std::get_if<const content::text*>(&art_)) {
        box = to_rect((*text)->bounds);
    } else if (const auto* written = std::get_if<written_field>(&art_)) {
        box = to_rect(written->field->lettering->bounds);
    } else if (const auto* shape = std::get_if<drawn_shape>(&art_)) {
        for (const segment& line : shape->lines) {
            const rect span = rect::around(line.from).joined(rect::around(line.to));
            // Half the thickness lies on each side: a line from (0, 0) to (10, 0) of thickness 4
            // covers {-2, -2, 12, 2}.
            include(box, span.grown(line.style.thickness / 2));
        }
    }
    return box;
}

const std::optional<rect>& node::bounds() const {
    // Finding no bounds is cached as well, hence a flag apart from the optional.
    if (!bounds_known_) {
        bounds_ = art_bounds();
        for (const auto& each : children_) {
            if (const auto part = each->bounds_in_parent()) {
                include(bounds_, *part);
            }
        }
        bounds_known_ = true;
    }
    return bounds_;
}

std::optional<rect> node::bounds_in_parent() const {
    const auto& own = bounds();
    if (!own) {
        return std::nullopt;
    }
    const rect whole = to_parent()(*own);
    // Without a window the rectangle is cut by itself and stays whole. A part wholly outside its
    // window, or one without area, counts as nothing.
    const rect seen = whole.intersection(window().value_or(whole));
    return seen.empty() ? std::nullopt : std::optional(seen);
}

rect node::bounds_on_stage() const {
    return to_stage()(bounds().value_or(rect{}));
}

bool node::is_clip() const {
    return is_root() || (placed_ && placed_->kind == content::kind::Clip);
}

// Without a placement only a root can be touched, so run-time shapes let the pointer through.
bool node::inert() const {
    return placed_ ? placed_->inert : !is_root();
}

void node::set_handler(event kind, handler action) {
    // Removing first keeps at most one handler for each kind, which lets `notify` stop at the
    // first match.
    std::erase_if(handlers_, [kind](const auto& each) { return each.first == kind; });
    if (action) {
        handlers_.emplace_back(kind, std::move(action));
    }
}

void node::notify(event kind) const {
    const auto found = std::ranges::find(handlers_, kind, &std::pair<event, handler>::first);
    if (found != handlers_.end()) {
        const handler action = found->second;  // it may replace itself
        action();
    }
}

}  // namespace tamsel
