// A learner at the screen: reaches every state of the real course by touch alone, and reads off
// what can be seen and heard. Tests and benchmarks share it.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "tools/rehearse/rehearsal.hpp"

namespace tamsel {

/// A path as `rehearsal::find` takes it, a node, or a point on the stage.
struct target : std::variant<std::string, const node*, point> {
    using variant::variant;
    target(const node& item) : variant(&item) {}  // NOLINT(google-explicit-constructor)
};

/// Where the build has packed the course.
std::filesystem::path built_content();

/// Whatever asks for something that is not on the stage throws.
class learner {
public:
    explicit learner(const std::filesystem::path& content_folder = built_content(),
                     behaviour_registry behaviours = course_behaviours(),
                     const std::string& first_file = start_file());

    // Each starts from the launcher, going home first if need be.
    void open_lesson(int lesson);
    void open_menu(int lesson);
    void open_slide(int lesson, int slide);
    void go_home();

    // A gesture aims at the middle of its target, and lets requested units arrive.
    void press(const target& what, finger_id finger = 0);
    void move_to(const target& what, finger_id finger = 0);
    void lift(const target& what, finger_id finger = 0);
    void tap(const target& what, int times = 1);
    void drag(const target& what, const target& where);
    /// With the mouse, no button held.
    void hover(const target& what);
    void wait(duration time);
    /// Lets exactly so many frames pass.
    void wait_frames(int count);

    bool has(std::string_view path) const { return run.find(path) != nullptr; }
    const node& at(const target& what) const;
    /// The innermost clip within `scope` that shows exactly these words.
    const node& showing(std::string_view words, const target& scope = "index") const;
    point centre(const target& what) const;
    rect bounds(const target& what) const { return at(what).bounds_on_stage(); }
    /// The names that begin with `stem` of all that reaches into a part of the stage.
    std::vector<std::string> lying_under(const rect& part, std::string_view stem) const;
    /// In its parent.
    point position(const target& what) const { return at(what).look().position; }
    double opacity(const target& what) const { return at(what).look().opacity; }
    int frame(const target& what) const;
    /// Whether it and all its parents are visible and above opacity 0.
    bool sees(const target& what) const;
    /// Every text that is seen in it, from the bottom up.
    std::vector<std::string> texts(const target& what) const;
    /// The same, joined by spaces.
    std::string words(const target& what) const;
    /// The line being spoken; empty in silence.
    std::string voice() const;
    std::vector<std::string> units() const { return run.units(); }

    rehearsal run;
    /// Every wait goes through this, and so does every gesture, with no time. Whoever wants to
    /// watch the learner puts something here that looks, and advances the stage.
    std::function<void(duration)> pass_time = [this](duration time) { run.world().advance(time); };
};

}  // namespace tamsel
