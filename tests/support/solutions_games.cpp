/*
 * Wins the timed games by reading the instruction on the screen, working out from it what to tap
 * or drag, and doing so piece by piece. The number hunt and the parity sort press start, play and
 * submit, with the play itself in a function of its own that presses neither button. The sentence
 * to follow comes from `asked_after`, which throws when none fits, so a solver stops there instead
 * of guessing.
 */
#include "tests/support/solutions_games.hpp"

#include <stdexcept>

#include "tests/support/reading.hpp"

namespace tamsel {
namespace {

/// What follows `opening` in the sentence that begins with it.
std::string asked_after(const learner& child, std::string_view opening) {
    for (const std::string& text : child.texts("index")) {
        // "Tap all the even numbers." gives "even numbers" for the opening "Tap all the ". The
        // first match wins.
        if (text.starts_with(opening) && text.ends_with('.')) {
            return text.substr(opening.size(), text.size() - opening.size() - 1);
        }
    }
    throw std::runtime_error("no sentence begins with " + std::string(opening));
}

void submit(learner& child) {
    child.tap("submitBtn");
    child.wait(1s);
}

void start(learner& child) {
    child.tap("Start_btn");
    child.wait(500ms);
}

}  // namespace

void place_counters(learner& child, int tens, int ones) {
    for (int counter = 1; counter <= tens + ones; ++counter) {
        // For 34, counters 1 to 3 go to `drop_1` and 4 to 7 to `drop_2`.
        child.drag(numbered("drag", counter), counter <= tens ? "drop_1" : "drop_2");
    }
}

void solve_counting_game(learner& child) {
    child.wait(1s);
    // Read once, before the first board, and used for both.
    const int number = read_number(asked_after(child, "Drag counters to make "));
    const auto play_board = [&] {
        place_counters(child, number / 10, number % 10);
        submit(child);
    };
    play_board();
    child.tap("play_again");
    child.wait(1s);
    play_board();
}

const node& asked_tile(const learner& child) {
    return child.showing(std::to_string(read_number(asked_after(child, "Tap "))));
}

void solve_number_tap_game(learner& child) {
    child.wait(1s);
    for (int question = 1; question <= 10; ++question) {
        child.tap(asked_tile(child));
        child.wait(8s);
    }
}

void tap_hunted_numbers(learner& child) {
    // Any wording but "even numbers" is taken to ask for the odd ones.
    const int remainder = asked_after(child, "Tap all the ") == "even numbers" ? 0 : 1;
    for (int index = 1; index <= 20; ++index) {
        const std::string egg = numbered("num_", index);
        if (number_shown(child, egg) % 2 == remainder) {
            child.tap(egg);
        }
    }
}

void solve_number_hunt(learner& child) {
    start(child);
    tap_hunted_numbers(child);
    submit(child);
}

void sort_tiles(learner& child) {
    for (int index = 21; index <= 50; ++index) {
        const std::string tile = numbered("num_", index);
        const bool even = number_shown(child, tile) % 2 == 0;
        child.drag(tile, child.showing(even ? "Even" : "Odd"));
        child.wait(200ms);
    }
}

void solve_parity_sort(learner& child) {
    start(child);
    sort_tiles(child);
    submit(child);
}

}  // namespace tamsel
