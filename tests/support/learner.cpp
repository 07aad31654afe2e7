/*
 * Turns targets into finger and mouse input for the rehearsal, and reads the node tree back as
 * words, names and frames. Gestures find their place through centre() and at(), then call wait(),
 * which hands over to pass_time. Opening a slide is made of the same taps, so it works only if the
 * course's own buttons do.
 */
#include "tests/support/learner.hpp"

#include <stdexcept>

namespace tamsel {
namespace {

// Looks at the item alone. gather_texts and sees() take care of the parents.
bool is_seen(const node& item) {
    return item.look().visible && item.look().opacity > 0;
}

// An unseen item hides all that is inside it. Parents come before children, so later entries lie
// further up.
void gather_texts(const node& item, std::vector<const node*>& found) {
    if (!is_seen(item)) {
        return;
    }
    if (item.words()) {
        found.push_back(&item);
    }
    for (const auto& child : item.children()) {
        gather_texts(*child, found);
    }
}

std::vector<const node*> texts_in(const node& item) {
    std::vector<const node*> found;
    gather_texts(item, found);
    return found;
}

// Takes hidden items too, and searches the children even if their parent lies outside the part.
void gather_names(const node& item, const rect& part, std::vector<std::string>& found) {
    if (item.bounds_on_stage().overlaps(part)) {
        found.emplace_back(item.name());
    }
    for (const auto& child : item.children()) {
        gather_names(*child, part, found);
    }
}

}  // namespace

std::filesystem::path built_content() {
    return TAMSEL_CONTENT_FOLDER;
}

learner::learner(const std::filesystem::path& content_folder, behaviour_registry behaviours,
                 const std::string& first_file)
    : run(content_folder, std::move(behaviours), first_file) {}

void learner::go_home() {
    // Only a button that is on the stage is tapped, so nothing happens where there is none.
    for (int button = 2; button <= 8; ++button) {
        if (has(numbered("home_Btn_", button))) {
            tap(numbered("home_Btn_", button));
        }
    }
}

void learner::open_lesson(int lesson) {
    go_home();
    tap(numbered("btn_pat", lesson));
}

void learner::open_menu(int lesson) {
    open_lesson(lesson);
    tap("intronxt_Btn");
}

void learner::open_slide(int lesson, int slide) {
    open_lesson(lesson);
    // A lesson without an intro is already on its first slide. Slides count from 1, so slide 6
    // takes five taps on next.
    if (has("intronxt_Btn")) {
        tap("intronxt_Btn");
        tap("startBtn");
    }
    tap("nxt_Btn", slide - 1);
}

void learner::press(const target& what, finger_id finger) {
    run.world().finger_down(finger, centre(what));
    wait({});
}

void learner::move_to(const target& what, finger_id finger) {
    run.world().finger_move(finger, centre(what));
    wait({});
}

void learner::lift(const target& what, finger_id finger) {
    run.world().finger_up(finger, centre(what));
    wait({});
}

void learner::tap(const target& what, int times) {
    for (int done = 0; done < times; ++done) {
        // Found anew for each tap, as the last one may have loaded another unit, but kept from
        // press to lift, as the press may move the target or remove it.
        const point place = centre(what);
        press(place);
        lift(place);
    }
}

void learner::drag(const target& what, const target& where) {
    // Fixed before the press, so that nothing the drag sets off can shift the goal.
    const point goal = centre(where);
    press(what);
    move_to(goal);
    lift(goal);
}

void learner::hover(const target& what) {
    move_to(what, mouse_finger);
}

void learner::wait(duration time) {
    pass_time(time);
}

// Rounding up reaches each frame's moment, and gains less than a nanosecond on it.
void learner::wait_frames(int count) {
    // One frame, a 24th of a second, becomes 41,666,667 nanoseconds.
    wait(
        std::chrono::ceil<duration>(std::chrono::duration<std::int64_t, std::ratio<1, 24>>(count)));
}

// A node is returned without a search, and a path is looked up on every call. A point has no node,
// so std::get throws for it.
const node& learner::at(const target& what) const {
    if (const auto* item = std::get_if<const node*>(&what)) {
        return **item;
    }
    const auto& path = std::get<std::string>(what);
    const node* found = run.find(path);
    if (!found) {
        throw std::runtime_error("nothing on the stage is called " + path);
    }
    return *found;
}

const node& learner::showing(std::string_view words, const target& scope) const {
    const auto found = texts_in(at(scope));
    // Searches from the top down, so of two equal texts the upper one wins.
    for (auto text = found.rbegin(); text != found.rend(); ++text) {
        if ((*text)->words() == words) {
            const node* owner = *text;
            while (!owner->is_clip()) {
                owner = owner->parent();
            }
            return *owner;
        }
    }
    throw std::runtime_error("nothing shows '" + std::string(words) + "'");
}

point learner::centre(const target& what) const {
    const auto* place = std::get_if<point>(&what);
    return place ? *place : at(what).bounds_on_stage().centre();
}

std::vector<std::string> learner::lying_under(const rect& part, std::string_view stem) const {
    std::vector<std::string> names;
    gather_names(at("index"), part, names);
    std::erase_if(names, [stem](const std::string& name) { return !name.starts_with(stem); });
    return names;
}

// Gives 0 for something that has no timeline.
int learner::frame(const target& what) const {
    const timeline* frames = at(what).frames();
    return frames ? frames->frame() : 0;
}

bool learner::sees(const target& what) const {
    const node* each = &at(what);
    // Climbs until an unseen node stops it or it has passed the root, and only then is the pointer
    // null.
    while (each && is_seen(*each)) {
        each = each->parent();
    }
    return each == nullptr;
}

std::vector<std::string> learner::texts(const target& what) const {
    std::vector<std::string> result;
    for (const node* text : texts_in(at(what))) {
        result.emplace_back(text->words().value_or(""));
    }
    return result;
}

std::string learner::words(const target& what) const {
    std::string joined;
    for (const std::string& text : texts(what)) {
        joined += (joined.empty() ? "" : " ") + text;
    }
    return joined;
}

std::string learner::voice() const {
    return std::string(run.world().sounds().voice().value_or(""));
}

}  // namespace tamsel
