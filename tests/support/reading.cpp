/*
 * Reads a number from whatever an item shows. number_shown first looks for a node called "blocks"
 * and counts its cubes, and otherwise passes the item's visible words to read_number, which adds
 * up the numbers it finds in them.
 */
#include "tests/support/reading.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <regex>
#include <span>
#include <stdexcept>

namespace tamsel {
namespace {

// A word's index is its number, so the order matters. In the list of tens below, index 3, "fifty",
// stands for 20 + 10 * 3.
constexpr auto names_from_zero = std::to_array<std::string_view>(
    {"zero",     "one",     "two",     "three",     "four",     "five",    "six",
     "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
     "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"});
constexpr auto tens_from_twenty = std::to_array<std::string_view>(
    {"twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"});

std::optional<int> index_of(std::string_view word, std::span<const std::string_view> names) {
    const auto found = std::ranges::find(names, word);
    return found == names.end() ? std::nullopt : std::optional<int>(found - names.begin());
}

std::optional<int> number_named(std::string_view word) {
    if (const auto index = index_of(word, names_from_zero)) {
        return index;
    }
    if (const auto index = index_of(word, tens_from_twenty)) {
        return 20 + 10 * *index;
    }
    return std::nullopt;
}

/// A rod is ten cubes tall.
int count_cubes(const node& blocks) {
    int count = 0;
    for (const auto& block : blocks.children()) {
        const rect box = block->bounds_on_stage();
        // The limit of five lies between a cube, as tall as it is wide, and a rod.
        count += box.height() > 5 * box.width() ? 10 : 1;
    }
    return count;
}

// Searches depth first, beginning with the item itself, and gives null if there are no blocks.
const node* blocks_in(const node& item) {
    if (item.name() == "blocks") {
        return &item;
    }
    for (const auto& part : item.children()) {
        if (const node* found = blocks_in(*part)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

int read_number(const std::string& words) {
    // Digits and what they count, or else a word by itself.
    static const std::regex term(R"((\d[\d ]*)([a-z]*)|[a-z]+)");
    // Stays empty until a number turns up, which tells "zero" from words without a number.
    std::optional<int> sum;
    // "5 tens 2 ones" has two terms, 50 and 2. "5 2" is a single term that loses its space and
    // gives 52. "fifty-two" adds 50 and 2, and other words, such as "apples", add nothing.
    for (std::sregex_iterator next(words.begin(), words.end(), term), end; next != end; ++next) {
        if (std::string digits = next->str(1); !digits.empty()) {
            std::erase(digits, ' ');
            sum = sum.value_or(0) + std::stoi(digits) * (next->str(2).starts_with("ten") ? 10 : 1);
        } else if (const auto named = number_named(next->str())) {
            sum = sum.value_or(0) + *named;
        }
    }
    if (!sum) {
        throw std::runtime_error("there is no number in '" + words + "'");
    }
    return *sum;
}

int number_shown(const learner& child, const target& what) {
    const node* blocks = blocks_in(child.at(what));
    return blocks ? count_cubes(*blocks) : read_number(child.words(what));
}

}  // namespace tamsel
