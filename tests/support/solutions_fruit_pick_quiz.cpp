/*
 * Answers questions about a fruit's place in a row, by turning the question's words into an index.
 */
#include "tests/support/solutions_fruit_pick_quiz.hpp"

#include <algorithm>
#include <array>

namespace tamsel {

std::vector<const node*> fruits_in_row(const learner& child) {
    std::vector<const node*> row;
    for (const auto& each : child.at("Pat6_S6").children()) {
        if (each->name().starts_with("fruit_")) {
            row.push_back(each.get());
        }
    }
    // The order of the children need not be that on screen, so position decides.
    std::ranges::sort(row, {}, [](const node* fruit) { return fruit->look().position.x; });
    return row;
}

const node& fruit_asked_for(const learner& child) {
    const std::string question = child.texts("Pat6_S6").at(2);  // after the number and the title
    const auto says = [&](std::string_view words) {
        return question.find(words) != std::string::npos;
    };

    auto row = fruits_in_row(child);
    if (says("from the right")) {
        std::ranges::reverse(row);
    }
    constexpr std::array places{"first", "second", "third", "fourth", "fifth"};
    // "just before the third" finds index 2 and takes 1. With "from the right" the row is already
    // reversed, so this is the second fruit from the right.
    const auto named = std::ranges::find_if(places, says) - places.begin();
    return *row.at(static_cast<std::size_t>(says("just before") ? named - 1 : named));
}

void solve_fruit_question(learner& child) {
    child.wait(2500ms);
    child.tap(fruit_asked_for(child));
    // Thirty frames, 1.25 seconds, pass before the next question is read.
    child.wait_frames(30);
}

void solve_fruit_pick_quiz(learner& child) {
    for (int question = 1; question <= 7; ++question) {
        solve_fruit_question(child);
    }
}

}  // namespace tamsel
