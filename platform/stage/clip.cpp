/*
 * Turns calls on a clip into calls on the node behind it, on that node's timeline or unit, or on
 * the stage's tweens, input and timers. The clip holds only a weak pointer, which is looked up
 * anew in each call, so a clip may be kept across turns. When the lookup fails, setters do nothing
 * and getters return an empty or zero value. The methods are const because they change the node
 * and not the clip.
 */
#include "platform/stage/clip.hpp"

#include "platform/stage/content_unit.hpp"
#include "platform/stage/node.hpp"
#include "platform/stage/stage.hpp"
#include "platform/stage/timeline.hpp"

namespace tamsel {

std::string numbered(std::string_view stem, int number) {
    return std::string(stem) + std::to_string(number);
}

// The node must already be owned by a shared_ptr. Before that, for instance in its own
// constructor, the weak pointer would be empty and so would the clip.
clip::clip(node& target) : node_(target.weak_from_this()) {}

// An ended node is kept until the turn is over, so the pointer outlives any step taken on it.
node* clip::get() const {
    return living(node_);
}

// Null covers both a clip that is gone and a node that gives no timeline, so callers need a single
// test.
timeline* clip::frames() const {
    node* target = get();
    return target ? target->frames() : nullptr;
}

std::string clip::name() const {
    const node* target = get();
    return target ? target->name() : std::string();
}

// A miss is reported only while this clip is alive. In `child("a").child("b")` without an "a", the
// first call reports and the second stays quiet, since it runs on an empty clip.
clip clip::child(std::string_view name) const {
    if (node* target = get()) {
        if (node* found = target->child(name)) {
            return clip(*found);
        }
        target->report_missing("child", name);
    }
    return {};
}

clip clip::child_at(int depth) const {
    if (node* target = get()) {
        // With three children, 0 to 2 are valid, while -1 and 3 are reported. The signed size
        // keeps the comparison with an int exact.
        if (depth >= 0 && depth < std::ssize(target->children())) {
            return clip(*target->children()[static_cast<std::size_t>(depth)]);
        }
        target->report_missing("child at depth", std::to_string(depth));
    }
    return {};
}

clip clip::parent() const {
    const node* target = get();
    return target && !target->is_root() ? clip(*target->parent()) : clip();
}

void clip::raise(int left_above) const {
    if (node* target = get()) {
        target->raise(static_cast<std::size_t>(left_above));
    }
}

// A unit's root is left alone here. It ends through `content_unit::end`, which also ends the units
// loaded by it and silences its sounds.
void clip::remove() const {
    if (node* target = get(); target && !target->is_root()) {
        target->end();
    }
}

// Frames count from 1, so 0 stands for no timeline.
int clip::frame() const {
    const timeline* own = frames();
    return own ? own->frame() : 0;
}

void clip::play() const {
    if (timeline* own = frames()) {
        own->set_playback(playback::playing);
    }
}

void clip::stop() const {
    if (timeline* own = frames()) {
        own->set_playback(playback::holding);
    }
}

void clip::go_and_play(int frame) const {
    if (timeline* own = frames()) {
        own->go_to(frame, playback::playing);
    }
}

void clip::go_and_play(std::string_view label) const {
    if (timeline* own = frames()) {
        own->go_to(label, playback::playing);
    }
}

void clip::go_and_stop(int frame) const {
    if (timeline* own = frames()) {
        own->go_to(frame, playback::holding);
    }
}

void clip::go_and_stop(std::string_view label) const {
    if (timeline* own = frames()) {
        own->go_to(label, playback::holding);
    }
}

// On the last frame this does nothing at all, so a clip that is playing there is not stopped. Of
// 10 frames, 9 leads to 10 and holds.
void clip::next_frame() const {
    if (const timeline* own = frames(); own && own->frame() < own->frame_count()) {
        go_and_stop(own->frame() + 1);
    }
}

void clip::previous_frame() const {
    // This also turns away the 0 of a clip without a timeline.
    if (frame() > 1) {
        go_and_stop(frame() - 1);
    }
}

point clip::position() const {
    const node* target = get();
    return target ? target->look().position : point{};
}

// A clip without bounds gives 0 by 0, just like one that is gone.
extent clip::size() const {
    const node* target = get();
    const rect box = target ? target->bounds_in_parent().value_or(rect{}) : rect{};
    return {box.width(), box.height()};
}

bool clip::overlaps(const clip& other) const {
    const node* mine = get();
    const node* theirs = other.get();
    return mine && theirs && mine->bounds_on_stage().overlaps(theirs->bounds_on_stage());
}

void clip::set_position(point place) const {
    if (node* target = get()) {
        target->set_position(place);
    }
}

void clip::set_opacity(double opacity) const {
    if (node* target = get()) {
        target->set_opacity(opacity);
    }
}

void clip::set_visible(bool visible) const {
    if (node* target = get()) {
        target->set_visible(visible);
    }
}

// Both clips must be alive. Passing an empty clip leaves the present mask as it is and does not
// take it off.
void clip::set_mask(const clip& mask) const {
    node* target = get();
    if (node* shape = mask.get(); target && shape) {
        target->set_mask(*shape);
    }
}

void clip::set_text(std::string_view words) const {
    if (node* target = get()) {
        target->set_text(words);
    }
}

void clip::tween(const tween_goal& goal, duration length, easing curve) const {
    if (node* target = get()) {
        target->world().tweens().start(*target, goal, length, curve);
    }
}

void clip::attach_tracks(std::string_view child_name, std::vector<motion_track> tracks) const {
    if (timeline* own = frames()) {
        own->attach_tracks(child_name, std::move(tracks));
    }
}

// The setting is stored in the unit, so it applies to the whole unit whichever of its clips makes
// the call.
void clip::set_projection(perspective_projection view) const {
    if (node* target = get()) {
        target->unit().set_projection(view);
    }
}

clip clip::add_shape(std::string_view name) const {
    node* target = get();
    return target ? clip(target->add_shape(name)) : clip();
}

void clip::draw(const segment& line) const {
    if (node* target = get()) {
        target->draw(line);
    }
}

void clip::clear() const {
    if (node* target = get()) {
        target->clear();
    }
}

void clip::on(event kind, handler action) const {
    if (node* target = get()) {
        target->set_handler(kind, std::move(action));
    }
}

// Goes through `on` with an empty handler, so wiring and unwiring take the same path.
void clip::off(event kind) const {
    on(kind, nullptr);
}

void clip::on_stage(event kind, handler action) const {
    if (node* target = get()) {
        target->world().input().listen(*target, kind, std::move(action));
    }
}

void clip::off_stage(event kind) const {
    on_stage(kind, nullptr);
}

void clip::set_hand_cursor(bool shown) const {
    if (node* target = get()) {
        target->set_hand_cursor(shown);
    }
}

void clip::set_pointer_input(bool taken) const {
    if (node* target = get()) {
        target->set_pointer_input(taken);
    }
}

// A clip that is gone gives the origin, which can't be told from a pointer that is really there.
point clip::pointer_position() const {
    const node* target = get();
    return target ? target->from_stage(target->world().input().position()) : point{};
}

// This clip serves only to reach the stage's input; the result may be another clip.
clip clip::event_target() const {
    const node* listener = get();
    node* target = listener ? listener->world().input().event_target() : nullptr;
    return target ? clip(*target) : clip();
}

void clip::start_drag() const {
    if (node* target = get()) {
        // The glide ends first, or it and the pointer would both be moving the clip.
        target->world().tweens().end_glide(*target);
        target->world().input().start_drag(*target);
    }
}

void clip::stop_drag() const {
    if (node* target = get()) {
        target->world().input().stop_drag(*target);
    }
}

loader clip::load(std::string_view file) const {
    node* target = get();
    // The node has two parts here: its unit will own the new copy, and the node itself is the
    // placeholder that shows it.
    return target ? loader(target->unit().load(file, *target)) : loader();
}

timer clip::make_timer(duration interval, int repeat_count) const {
    node* target = get();
    return target ? target->world().timers().make(*target, interval, repeat_count) : timer();
}

}  // namespace tamsel
