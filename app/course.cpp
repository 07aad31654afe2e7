/*
 * Builds the registry that ties the course's behaviours to its content, and names the places where
 * that content starts. The event loop takes the registry by value from course_behaviours and hands
 * it to the stage. The bind functions share nothing but the registry passed through them, so a
 * family of behaviours joins the course only by a call here. The event loop opens start_file
 * inside the folder that main gets from own_content_folder.
 */
#include "app/course.hpp"

#include "drag/drag_board.hpp"
#include "drag/drag_match_board.hpp"
#include "drag/line_join.hpp"
#include "drag/number_row.hpp"
#include "explain/hotspot_clip.hpp"
#include "explain/info_panel.hpp"
#include "explain/paged_text.hpp"
#include "explain/step_slide.hpp"
#include "games/counting_game.hpp"
#include "games/gold_fish.hpp"
#include "games/number_hunt.hpp"
#include "games/number_tap_game.hpp"
#include "games/parity_sort_game.hpp"
#include "shell/content_file.hpp"
#include "shell/launcher.hpp"
#include "shell/lesson_deck.hpp"
#include "shell/slide_hub.hpp"
#include "tap/ans_choice.hpp"
#include "tap/ans_reveal.hpp"
#include "tap/check_choice.hpp"
#include "tap/fruit_pick_quiz.hpp"
#include "tap/jor_bijor.hpp"
#include "tap/number_board.hpp"
#include "tap/number_pick.hpp"
#include "tap/ordered_card_pick.hpp"

namespace tamsel {

behaviour_registry course_behaviours() {
    behaviour_registry registry;

    bind_launcher(registry);
    bind_lesson_decks(registry);
    bind_slide_hubs(registry);

    bind_step_slides(registry);
    bind_info_panels(registry);
    bind_paged_texts(registry);
    bind_hotspots(registry);

    bind_drag_boards(registry);
    bind_number_rows(registry);
    bind_line_joins(registry);
    bind_drag_match_board(registry);

    bind_counting_games(registry);
    bind_number_tap_game(registry);
    bind_number_hunts(registry);
    bind_parity_sort_game(registry);
    bind_gold_fish(registry);

    bind_ans_choices(registry);
    bind_number_boards(registry);
    bind_jor_bijor(registry);
    bind_number_pick(registry);
    bind_ordered_card_pick(registry);
    bind_reveal_sheets(registry);
    bind_fruit_pick_quiz(registry);
    bind_check_choice(registry);

    return registry;
}

std::string start_file() {
    return content_file(launcher_unit);
}

// Two steps up leave the program's name and its folder behind, so /usr/bin/tamsel gives
// /usr/share/tamsel. If the link cannot be read the path is empty, and the result is share/tamsel
// relative to the working folder.
std::filesystem::path own_content_folder() {
    std::error_code unknown;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", unknown);
    return program.parent_path().parent_path() / "share" / "tamsel";
}

}  // namespace tamsel
