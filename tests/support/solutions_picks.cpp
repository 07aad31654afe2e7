/*
 * Works through three kinds of picking exercise by what the screen shows. The reveal sheet is
 * emptied of its question marks, the number pick looks its question up in a table of phrases, and
 * the ordered cards are sorted by the numbers on them before the first tap. Unknown questions
 * throw.
 */
#include "tests/support/solutions_picks.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "tests/support/reading.hpp"

namespace tamsel {

void solve_reveal_sheet(learner& child, const std::string& unit) {
    // The count is taken once, but each tap looks for a mark that still shows, so a tapped mark
    // has to stop showing "?".
    for (auto left = std::ranges::count(child.texts(unit), "?"); left > 0; --left) {
        child.tap(child.showing("?", unit));
    }
    child.wait(1s);
}

void solve_number_pick_screen(learner& child) {
    struct answer {
        std::string_view asked;
        std::string_view number;
    };
    constexpr auto answers = std::to_array<answer>({{"Find sixty-four", "64"},
                                                    {"just after 79", "80"},
                                                    {"just before 90", "89"},
                                                    {"between 66 and 68?", "67"},
                                                    {"the greatest", "97"}});
    const std::string shown = child.words("Pat3_S11");
    const auto known = std::ranges::find_if(
        answers, [&](const answer& each) { return shown.find(each.asked) != std::string::npos; });
    // A phrase missing from the table ends the visit with the words that were shown.
    if (known == answers.end()) {
        throw std::runtime_error("no known question in: " + shown);
    }
    // A verdict may show the same number, so only the balloons are searched.
    child.tap(child.showing(known->number, *child.at("Pat3_S11/numMC_1").parent()));
    child.wait(1s);
}

void solve_number_pick(learner& child) {
    solve_number_pick_screen(child);
    // The last question has no next button in sight, which ends the loop.
    while (child.sees("Pat3_S11/nxt_btn")) {
        child.tap("Pat3_S11/nxt_btn");
        solve_number_pick_screen(child);
    }
}

void solve_ordered_card_pick(learner& child, int count) {
    // The first card has no number in its name; the others run from `ans_2` to `ans_10`.
    std::vector<std::string> cards{"Pat3_S12/ans"};
    for (int card = 2; card <= 10; ++card) {
        cards.push_back(numbered("Pat3_S12/ans_", card));
    }
    std::ranges::sort(cards, {}, [&](const auto& card) { return number_shown(child, card); });
    // After the sort the smallest come first. A `count` above 10 would add empty names.
    cards.resize(static_cast<std::size_t>(count));
    for (const std::string& card : cards) {
        child.tap(card);
        child.wait(1s);
    }
}

}  // namespace tamsel
