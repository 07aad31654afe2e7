-- Where a digit stands, and what it is worth there. The learner uncovers each answer.

local side_card = { width = 290, height = 344, y = 330 }
local left_x, right_x = 195, 935

--- A card that names the place of one digit of `number`, and lays out its blocks.
local function place_card(number, place, options)
    local count = place == "tens" and number // 10 or number % 10
    local things = place == "tens" and blocks { 10 * count, size = 19, x = 62 }
        or blocks { count, size = 19, x = 62, y = -30 }
    local digit = text { count, size = 100, colour = colours[place], x = -72, y = -2 }
    local caption = text { counted(count, place:sub(1, 3)), size = 38, colour = colours[place], y = 130 }
    return hotspot(merged(side_card, {
        text { ("The %s place"):format(place), size = 32, colour = colours[place], y = -134 },
        box { width = 92, height = 112, stroke = colours[place], x = digit.x },
        { digit, things, caption },
        beat {
            options.say,
            pulse(digit),
            show({ things.rods, things.cubes }, { delay = 0.3, stagger = 1 / count }),
            show(caption, { how = "rise", delay = 1.4 }),
        },
        question = ("Where does the %d stand?"):format(count),
        symbol = options.symbol,
        button = options.button,
        colour = colours[place],
        x = options.x,
    }))
end

local function pointer(place, from, to, y)
    return line { { from, y }, { to, y }, head = true, stroke = colours[place], thickness = 5 }
end

local function inviting(cards)
    return beat { "Tap each yellow card to see.", move(cards, { hop = 14, time = 0.5, stagger = 0.5 }) }
end

--- Its cards open without speech, since they let the narration run on: so the narration says it all.
local function nine()
    local written = place_boxes { 9, size = 170, x = 565, y = 335 }
    local cubes = each(range(0, 8), function(index)
        return group {
            cube { size = 50 },
            text { index + 1, size = 26 },
            x = spread(index % 3 + 1, 3, 64),
            y = spread(index // 3 + 1, 3, 64) - 4,
        }
    end)
    local answer = text { "9", size = 56, colour = colours.ones, y = 130 }
    local cards = {
        hotspot(merged(side_card, {
            text { "The 9 is worth", size = 32, colour = colours.ones, y = -134 },
            { cubes, answer },
            beat { show(cubes, { stagger = 0.2 }), show(answer, { delay = 2 }) },
            question = "What is the 9 worth?",
            symbol = "Symbol9_12",
            button = "btn_shtan9",
            colour = colours.ones,
            x = left_x,
        })),
        place_card(9, "ones", { symbol = "Symbol7a_14", button = "btn_akok", x = right_x }),
    }
    return step {
        label = "start",
        frames = 1,
        sentence = "9 has just one digit.",
        written,
        cards,
        beat { "The number nine has just one digit.", pulse(written.ones, { on = "nine" }) },
        beat {
            "It stands in the ones place. There are no tens.",
            move({ written.ones_box, written.ones }, { hop = 16, time = 0.5, on = "ones" }),
            wiggle(written.tens_box, { by = 4, on = "no tens" }),
        },
        beat { "So this nine is worth nine ones.", sentence = "In the {ones|ones} place, 9 is worth {ones|9}." },
        inviting(cards),
    }
end

local function forty_nine()
    local written = place_boxes { 49, size = 112, x = 565, y = 240 }
    local row = rods_in_tens { 4, size = 13, pitch = 46, x = -86, y = 2 }
    local answer = text { "40", size = 76, colour = colours.tens, x = 104, y = 28 }
    local cards = {
        place_card(49, "tens", {
            symbol = "Symbol10_58",
            button = "btn_doshok",
            say = "The four stands on the left, in the tens place. It means four tens.",
            x = left_x,
        }),
        place_card(49, "ones", {
            symbol = "Symbol7_10",
            button = "btn_akok",
            say = "The nine stands on the right, in the ones place. It means nine ones.",
            x = right_x,
        }),
        hotspot {
            text { "The 4 is worth", size = 24, colour = colours.tens, x = 104, y = -42 },
            { row, answer },
            beat { "Count the four tens." },
            counting_in_tens(row),
            beat { "The four is worth forty.", show(answer, { on = "forty" }) },
            question = "What is the 4 worth?",
            symbol = "Symbol11_62",
            button = "btn_sthan4",
            explanation_frame = 4,
            colour = colours.tens,
            width = 410,
            height = 184,
            x = 565,
            y = 410,
        },
    }
    return step {
        label = "S1",
        frames = 10,
        sentence = "Each digit of 49 has its own place.",
        { written, pointer("tens", 450, 360, written.y), pointer("ones", 680, 770, written.y), cards },
        beat {
            "Forty-nine has two digits. Each has its own place.",
            pulse({ written.tens, written.ones }, { on = "two", stagger = 0.5 }),
        },
        beat {
            "The four counts tens, and the nine counts ones.",
            pulse(written.tens),
            pulse(written.ones, { on = "nine" }),
        },
        beat { way_on_when("you have opened all three cards", "slide") },
        beat { "So what is the four worth?", wiggle(written.tens) },
        inviting(cards),
    }
end

return step_slide { title = "Every digit has a place", steps = { nine(), forty_nine() }, ends_with_task = true }
