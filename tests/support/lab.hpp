// The fixture for tests of the display layer: tests/content/lab.lua, with the test as its
// behaviour.
#pragma once

#include "tests/support/visit.hpp"

namespace tamsel {

// Plays the lab content and runs a test's functions on each frame of its symbols. A symbol without
// a script does nothing.
class lab_visit : public course_visit {
protected:
    using frame_script = std::function<void(const clip& self, int frame)>;

    // The map must exist before the base class is built, because the registry handed to the base
    // points into it.
    lab_visit() : lab_visit(std::make_shared<scripts>()) {}

    clip get(std::string_view path) const { return clip(*run.find(path)); }
    application& app() { return run.world(); }
    /// For the symbols "film" and "ticker".
    void set_script(const std::string& symbol, frame_script script) {
        (*scripts_)[symbol] = std::move(script);
    }

private:
    using scripts = std::map<std::string, frame_script>;

    struct scripted final : behaviour {
        scripted(const binding& bound, const frame_script* given)
            : behaviour(bound), script(given) {}
        void enter_frame(int frame) override {
            if (*script) {
                (*script)(self, frame);
            }
        }
        // Points at the map's entry, not at one function, so a script set later takes effect from
        // the next frame.
        const frame_script* script;
    };

    static behaviour_registry registry_of(scripts& all) {
        behaviour_registry registry;
        // Indexing creates the empty entries, whose addresses std::map keeps stable.
        for (const char* symbol : {"film", "ticker"}) {
            registry.bind<scripted>("lab", symbol, &all[symbol]);
        }
        return registry;
    }

    explicit lab_visit(std::shared_ptr<scripts> all)
        : course_visit(TAMSEL_TEST_CONTENT_FOLDER, registry_of(*all), "Tamsel_lab"),
          scripts_(std::move(all)) {}

    std::shared_ptr<scripts> scripts_;
};

}  // namespace tamsel
