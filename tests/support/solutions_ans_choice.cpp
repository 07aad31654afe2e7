/*
 * Reads the number on every card and taps the smallest, or the greatest if the sentence asks for
 * it.
 */
#include "tests/support/solutions_ans_choice.hpp"

#include <map>

#include "tests/support/reading.hpp"

namespace tamsel {

std::string solve_ans_choice(learner& child) {
    child.wait(4s);
    // Sorted by number, so the first entry is the smallest and the last the greatest.
    std::map<int, std::string> cards;
    for (int place = 1; child.has(numbered("ans_", place)); ++place) {
        const std::string card = numbered("ans_", place);
        cards[number_shown(child, card)] = card;
    }
    const bool seeks_greatest =
        child.words(child.units().back()).find("Tap the great") != std::string::npos;
    const std::string chosen = (seeks_greatest ? *cards.rbegin() : *cards.begin()).second;
    child.tap(chosen);
    return chosen;
}

}  // namespace tamsel
