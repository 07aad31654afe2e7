-- A group of options with check boxes, of which one at a time is chosen.

local first_option = 5

local function option_clip(option, index)
    check_keys("an option", option, "x y chosen")
    local width, box_x = 188, -60
    return clip {
        tile { width = width, height = 66, to = 1 },
        highlight { width = width, height = 68, radius = 14, from = 2 },
        group { option.chosen, x = -option.x, y = -option.y, from = 2, inert = true },
        text { option[1], size = 30, align = "left", x = box_x + 32 },
        hover_button {
            box { width = 40, radius = 9, fill = colours.white, stroke = colours.lesson },
            name = "Chack_box",
            labels = { "check_over", "check_out" },
            swell = 1.2,
            width = 56,
            x = box_x,
        },
        icon { "tick", size = 28, colour = colours.lesson, x = box_x, from = 2 },
        -- Once chosen, an option's own body is deaf. This clip goes on hearing taps all over it.
        clip { area { width = width + 8, height = 300, y = -112 } },
        name = "Ans_mov" .. first_option + index - 1,
        x = option.x,
        y = option.y,
        frames = 2,
        holds = { 1, 2 },
        sounds = { [2] = effects.pop },
    }
end

--- check_choice { { "label", x, y, chosen = nodes }, four times }
-- The label lies at x and y. A tap on it, or up to 260 above it, shows `chosen` over the slide.
function check_choice(options)
    return clip { each(options, option_clip), name = "Main_mov", symbol = "Main_mov_1" }
end
