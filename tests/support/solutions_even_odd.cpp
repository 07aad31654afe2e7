/*
 * Reads the number each group or box shows and taps those that are even, or odd where the sentence
 * says so.
 */
#include "tests/support/solutions_even_odd.hpp"

#include "tests/support/reading.hpp"

namespace tamsel {

void solve_jor_bijor(learner& child) {
    child.wait(1s);
    for (const char* group : {"jor1", "bijor", "bijor1", "jor2"}) {
        if (number_shown(child, group) % 2 == 0) {
            child.tap(group);
            child.wait(500ms);
        }
    }
}

void solve_number_board(learner& child) {
    child.wait(5s);
    const std::string shown = child.words(child.at("main_movie").parent());
    // The remainder by 2 that a box must have: 1 for odd, 0 for even.
    const int remainder = shown.find("Tap every odd number") == std::string::npos ? 0 : 1;
    for (int index = 1; index <= 50; ++index) {
        const std::string box = numbered("numMC_", index);
        if (number_shown(child, box) % 2 == remainder) {
            child.tap(box);
        }
    }
}

}  // namespace tamsel
