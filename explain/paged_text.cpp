/*
 * Builds a step table for each paged body of text and binds it to the shared stepping timeline,
 * which does the page turning.
 */
#include "explain/paged_text.hpp"

#include <array>

#include "shell/stepping_timeline.hpp"

namespace tamsel {
namespace {

struct paged_text_member {
    std::string_view unit;
    std::string_view symbol;
    button_look next_on_page_1;
};

constexpr auto members = std::to_array<paged_text_member>({
    {"Pat1_S1", "Text_movcopy2_20", disabled_look::hidden},
    {"Pat2_S1", "Text_movcopy2_17", disabled_look::hidden},
    {"Pat7_S1", "Text_movcopy2_51", enabled_look},
});

/// Seven pages, of which the learner reaches those up to the first that hides next.
step_table pages_of(const paged_text_member& member) {
    auto pages =
        labelled_steps("s", {1, {10, 19}, {20, 28}, {29, 39}, {40, 50}, {51, 60}, {61, 104}});
    // The index counts from 0, so this is the second page, frames 10 to 19. Where it hides next
    // the learner has two pages; where next stays enabled, as in "Pat7_S1", the third page, ending
    // at frame 28, is the last.
    pages[1].next = member.next_on_page_1;
    pages[2].next = disabled_look::hidden;
    pages[4].next = disabled_look::hidden;
    return {.steps = std::move(pages), .reload = std::nullopt, .sound = step_sound::left_playing};
}

}  // namespace

void bind_paged_texts(behaviour_registry& registry) {
    for (const paged_text_member& member : members) {
        registry.bind<stepping_timeline>(member.unit, member.symbol, pages_of(member));
    }
}

}  // namespace tamsel
