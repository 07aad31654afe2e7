// The steps of a timeline that the learner walks with next and previous, as data.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/disabled_look.hpp"
#include "shell/hover_button.hpp"

namespace tamsel {

struct step {
    /// Empty where the timeline steps frame by frame.
    std::string label;
    int first_frame;
    /// The first frame itself for a held step; a played step plays on to here.
    int holding_frame;
    button_look next = enabled_look;
    button_look previous = enabled_look;
};

struct step_button {
    std::string_view name;
    /// Nothing for a button without a hover look.
    std::optional<hover_labels> hover = next_labels;
};

enum class step_sound { stopped, left_playing };

struct step_table {
    std::vector<step> steps;
    step_button next{"nxt_btn"};
    step_button previous{"pre_btn"};
    std::optional<step_button> reload = step_button{"reloadBtn", reload_labels};
    step_sound sound = step_sound::stopped;
};

/// The looks of previous on the first step and of next on the last.
struct end_looks {
    button_look first = disabled_look::hidden;
    button_look last = disabled_look::hidden;
};

/// A step's first frame and holding frame; one number for a held step.
struct step_frames {
    step_frames(int held) : step_frames(held, held) {}  // NOLINT(google-explicit-constructor)
    step_frames(int from, int to) : first(from), holding(to) {}

    int first;
    int holding;
};

/// Steps labelled `stem` and a number that counts up from `first_number`.
std::vector<step> labelled_steps(std::string_view stem, const std::vector<step_frames>& frames,
                                 end_looks ends = {}, int first_number = 1);

/// One step on each of the frames from 1 to `count`.
std::vector<step> frame_steps(int count, end_looks ends = {});

}  // namespace tamsel
