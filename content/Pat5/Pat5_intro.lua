-- A frog hops in twos, and stops: where will it land next?

local pond = frog_pond { last = 10, landings = { 2, 4, 6 }, y = 306, size = 32, frog_size = 112 }
local guesses = each({ 7, 8, 9 }, function(number)
    return text { "?", size = 60, colour = colours.lesson, x = pond.x_of(number), y = 232 }
end)

return lesson_intro {
    greeting = "Hello! Today we will look for patterns in numbers.",
    sentence = "Watch the frog hop.",
    question = "Where will the frog land next?",
    picture { "sun", size = 84, x = 1030, y = 136 },
    picture { "butterfly", size = 48, x = 110, y = 130, rotation = -15 },
    pond,
    guesses,
    beat { "This frog loves to hop. It starts on zero.", wiggle(pond.frog, { by = 6 }) },
    each({ 2, 4, 6 }, function(number)
        return beat { "Hop! " .. spoken_number(number), pond.hop_to(number, { time = 0.8 }) }
    end),
    beat {
        "Two, four, six. Every hop is the same size.",
        sentence = "Every hop is the same size.",
        pulse({ pond.lights[2], pond.lights[4], pond.lights[6] }, { stagger = 0.55 }),
    },
    beat { show(guesses, { stagger = 0.2 }), pause = 0 },
    panels = {
        info_panel {
            kind = "teacher",
            symbol = "TG_mov_4",
            open = -283.95,
            "Stop at the question and take guesses. Ask each child how they know: “It always jumps over one.”",
            "Chalk 0 to 20 on the floor. One child is the frog; the class whispers the numbers it skips "
                .. "and calls out those it lands on.",
            "On the pages with yellow cards, have the child say the number before tapping. The tap is only the check.",
            "{wrong|Usual mistake:} counting the pad the frog starts on, so that 2 more than 6 seems to be 7. "
                .. "Count the moves, not the pads.",
        },
    },
}
