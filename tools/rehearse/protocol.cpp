/*
 * Carries out one text command on a rehearsal and answers in JSON. `answer` wraps the line in
 * `arguments`, from which `obey` takes first the command and then its operands, left to right.
 * Commands act on the rehearsal's stage and give an empty object, except `state`, which describes
 * the whole stage. A `std::runtime_error` on the way becomes the answer.
 */
#include "tools/rehearse/protocol.hpp"

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/stage/content_unit.hpp"

namespace tamsel {
namespace {

using json = nlohmann::ordered_json;

// Each read consumes words, so the order of calls must follow the order in the line.
class arguments {
public:
    explicit arguments(const std::string& line) : words_(line) {}

    template <typename Value>
    Value next(std::string_view what) {
        Value value{};
        if (!(words_ >> value)) {
            throw std::runtime_error("expected " + std::string(what));
        }
        return value;
    }

    // Skips blanks first, so trailing spaces count as the end.
    bool at_end() { return (words_ >> std::ws).eof(); }
    // Braces guarantee that X is read before Y; the arguments of an ordinary call have no such
    // order.
    point place() { return {next<double>("X"), next<double>("Y")}; }
    finger_id finger() { return at_end() ? 0 : next<finger_id>("a finger's number"); }

    // Keeps inner spaces, so a file name may contain them. Fails if only blanks are left.
    std::string rest(std::string_view what) {
        std::string text;
        if (!std::getline(words_ >> std::ws, text)) {
            throw std::runtime_error("expected " + std::string(what));
        }
        return text;
    }

    point centre_of_clip(const rehearsal& run) {
        const auto path = next<std::string>("a clip's name");
        const node* found = run.find(path);
        if (!found) {
            throw std::runtime_error("nothing on the stage is called " + path);
        }
        return found->bounds_on_stage().centre();
    }

private:
    std::istringstream words_;
};

json describe(const node& item) {
    json result{{"name", item.name()}};
    if (item.is_root()) {
        result["unit"] = item.unit().name();
    }
    if (const auto words = item.words()) {
        result["text"] = *words;
    }
    const rect box = item.bounds_on_stage();
    result.update({{"frame", item.frames() ? item.frames()->frame() : 1},
                   {"visible", item.look().visible},
                   {"opacity", item.look().opacity},
                   {"x", item.to_parent().tx},
                   {"y", item.to_parent().ty},
                   {"bounds", {box.left, box.top, box.right, box.bottom}},
                   {"hand", item.hand_cursor()},
                   {"children", json::array()}});
    for (const auto& child : item.children()) {
        // Unnamed drawings are left out. Other kinds of node are listed even without a name.
        if (!std::holds_alternative<const content::drawing*>(child->art()) ||
            !child->name().empty()) {
            result["children"].push_back(describe(*child));
        }
    }
    return result;
}

// Taking the trace and faults empties them, so each state reports only what came since the last.
json state_of(rehearsal& run) {
    const stage& world = run.world();
    const auto voice = world.sounds().voice();
    return {{"units", run.units()},
            {"voice", voice ? json(*voice) : json()},
            {"volume", world.sounds().volume()},
            {"quit", world.quit_requested()},
            {"trace", run.take_trace()},
            {"faults", run.take_faults()},
            {"stage", describe(*world.root())}};
}

void wait(stage& world, double milliseconds) {
    constexpr double one_day = 24 * 3600 * 1000;
    // Both ends are allowed: 86400000 ms still passes.
    if (milliseconds < 0 || milliseconds > one_day) {
        throw std::runtime_error("a wait lasts from 0 ms to a day");
    }
    world.advance(
        std::chrono::round<duration>(std::chrono::duration<double, std::milli>(milliseconds)));
}

void shoot(rehearsal& run, const std::string& file) {
    // Must come first: until a repaint there is no screen, and later it may be out of date.
    run.repaint();
    if (cairo_surface_write_to_png(run.screen(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file);
    }
}

json obey(rehearsal& run, arguments given) {
    stage& world = run.world();
    const auto command = given.next<std::string>("a command");
    if (command == "state") {
        return state_of(run);
    }
    if (command == "down" || command == "move" || command == "up") {
        // Read in its own statement because the line gives X and Y before the optional finger:
        // `down 100 200 1` is finger 1 at (100, 200).
        const point place = given.place();
        const auto step = command == "down"   ? &stage::finger_down
                          : command == "move" ? &stage::finger_move
                                              : &stage::finger_up;
        (world.*step)(given.finger(), place);
    } else if (command == "hover") {
        world.finger_move(mouse_finger, given.place());
    } else if (command == "tap" || command == "drag") {
        // Both centres are found before the finger goes down, so whatever the press changes cannot
        // shift the target.
        const point from = given.centre_of_clip(run);
        const point to = command == "drag" ? given.centre_of_clip(run) : from;
        world.finger_down(0, from);
        world.finger_up(0, to);
        world.advance({});
    } else if (command == "blur") {
        world.lose_focus();
    } else if (command == "wait") {
        wait(world, given.next<double>("milliseconds"));
    } else if (command == "shot") {
        shoot(run, given.rest("a file"));
    } else {
        throw std::runtime_error("unknown command " + command);
    }
    return json::object();
}

}  // namespace

std::string answer(rehearsal& run, const std::string& command_line) {
    json result;
    try {
        result = obey(run, arguments(command_line));
    } catch (const std::runtime_error& error) {
        result = {{"error", error.what()}};
    }
    // Indent -1 keeps the answer on one line, as the protocol needs. Invalid UTF-8, perhaps echoed
    // from the command, is replaced instead of throwing.
    return result.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace tamsel
