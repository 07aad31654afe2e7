-- A rabbit hops along numbered stones as far as fifty. The stones beyond are still to be named.

local first, last, stones_y = 47, 53, 352

local function x_of(number)
    return stage.middle + spread(number - first + 1, last - first + 1, 146)
end

local stones = each(range(first, last), function(number)
    return box {
        width = 120,
        height = 72,
        radius = 32,
        fill = colours.white,
        lip = "#8FA9C4",
        x = x_of(number),
        y = stones_y,
    }
end)
local known = each(range(first, 50), function(number)
    return numeral { number, size = 48, x = x_of(number), y = stones_y }
end)
local unknown = each(range(51, last), function(number)
    return mystery_number { size = 52, x = x_of(number), y = stones_y - 2 }
end)
local rabbit = picture { "rabbit", mirrored = true, size = 116, x = x_of(first), y = 266 }
local carrot = picture { "carrot", size = 92, x = x_of(last), y = 268 }

return lesson_intro {
    greeting = "Hello again! Rabbit wants to reach the carrot.",
    sentence = "Count the stones with Rabbit.",
    question = "What comes after fifty?",
    slab { bounds = { card.left, 150, card.right, 296 }, fill = colours.sky },
    slab { bounds = { card.left, 296, card.right, 404 }, fill = lighter(colours.tens_block, 0.3) },
    picture { "sun", size = 76, x = 700, y = 198 },
    picture { "cloud", size = 96, x = 350, y = 186 },
    picture { "cloud", size = 120, x = 850, y = 196 },
    stones,
    known,
    unknown,
    carrot,
    rabbit,
    beat { "Count the stones with her.", wiggle(carrot), pulse(known, { stagger = 0.2 }) },
    counting_beat(first, pulse(known[1])),
    each(range(first + 1, 50), function(number)
        return counting_beat(
            number,
            move(rabbit, { x = x_of(number), hop = 56, time = 0.6 }),
            pulse(known[number - first + 1], { delay = 0.4 })
        )
    end),
    beat {
        "But the stones go on, and Rabbit does not know their numbers.",
        sentence = "The stones go on past 50.",
        pulse(unknown, { stagger = 0.3, by = 1.3 }),
        wiggle(rabbit, { on = "Rabbit" }),
    },
    panels = {
        info_panel {
            kind = "teacher",
            symbol = "TG_mov_13",
            open = -337.95,
            "Count from 40 to 50 together. Let the children guess the next three stones, and say how they know.",
            "Give each pair ten rods and ten loose cubes, to build each number that they hear.",
            "Children who can count from 21 to 29 already know the pattern. Only the names of the tens are new.",
            "{wrong|Usual mistake:} counting on with “fifty-ten”. Join the ten cubes into a rod, and count the rods again.",
            figure = group {
                blocks { 51, size = 19, y = -50 },
                numeral { 51, size = 64, y = 92 },
                text { "fifty-one", size = 22, y = 140 },
                x = 20,
            },
            figure_width = 210,
        },
    },
}
