// The real stage, behaviours and content on a simulated clock, without window or speaker.
// `rehearse`, the tests and the benchmarks all drive the course through this class.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/course.hpp"
#include "platform/paint/painter.hpp"
#include "platform/stage/stage.hpp"

namespace tamsel {

class rehearsal final : private host, private speaker {
public:
    /// Throws if the start file does not load.
    explicit rehearsal(const std::filesystem::path& content_folder,
                       behaviour_registry behaviours = course_behaviours(),
                       const std::string& first_file = start_file());

    stage& world() { return stage_; }
    const stage& world() const { return stage_; }

    /// Follows names separated by "/", each that of a clip or unit anywhere inside the one
    /// before, the topmost first: "Pat1_S6A/drag1". Null if there is none on the stage.
    node* find(std::string_view path) const;
    /// Every live copy, in view or not, each before those that it loaded.
    std::vector<std::string> units() const;

    /// Lets requested units arrive, and brings `screen` up to date. Returns what was repainted.
    std::vector<rect> repaint(int width = 1920, int height = 1080);
    cairo_surface_t* screen() const { return screen_.get(); }
    const paint::painter& painter() const { return painter_; }

    // Each returns what has gathered since it was last called.
    std::vector<std::string> take_trace() { return std::exchange(trace_, {}); }
    std::vector<std::string> take_faults() { return std::exchange(faults_, {}); }
    /// The sounds that have started: the words of a voice, and "" for an effect.
    std::vector<std::string> take_sounds() { return std::exchange(sounds_, {}); }

private:
    void enter_full_screen() override {}
    void trace(std::string_view line) override { trace_.emplace_back(line); }
    void fault(std::string_view line) override { faults_.emplace_back(line); }
    void play(sound_id /*id*/, std::shared_ptr<const content::sound> sound) override {
        sounds_.push_back(sound->words);
    }
    void stop(sound_id /*id*/) override {}
    void set_transform(sound_transform /*setting*/) override {}

    behaviour_registry behaviours_;
    std::vector<std::string> trace_;
    std::vector<std::string> faults_;
    std::vector<std::string> sounds_;
    stage stage_;
    paint::painter painter_;
    paint::bitmap screen_;
};

}  // namespace tamsel
