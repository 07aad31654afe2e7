-- Ten ones make a ten, and two digits say how many tens and ones there are.

--- Loose cubes lie askew, each in its own way.
local function tilt(index)
    return index * 37 % 50 - 25
end

local function counting_ones()
    local cubes, counts = {}, {}
    for index, y in ipairs { 340, 440, 380, 455, 335, 430, 350, 450, 375 } do
        cubes[index] = cube { size = 60, x = 565 + spread(index, 9, 88), y = y, rotation = tilt(index) }
        counts[index] = text { index, size = 44, colour = colours.ones, x = 565 + spread(index, 9, 104), y = 300 }
    end
    local total = text { "9 ones", size = 96, colour = colours.ones, x = 565, y = 425 }
    return step {
        label = "start",
        frames = 1,
        sentence = "Each cube is {ones|one}. Count the ones.",
        cubes,
        counts,
        total,
        beat { "Each little cube is one. Let us count the ones." },
        each(cubes, function(counted_cube, index)
            return beat {
                spoken_number(index),
                move(counted_cube, { x = counts[index].x, y = 222, rotation = 0, time = 0.5 }),
                show(counts[index], { delay = 0.3 }),
                pause = 0.15,
            }
        end),
        beat { "There are nine ones.", sentence = "There are {ones|9 ones}.", show(total, { how = "rise" }) },
    }
end

local function making_a_ten()
    local size, rod_x, y = 29, 565, 305
    local function ten_cubes()
        return each(range(0, 9), function(index)
            return cube { size = size, x = 235 + index // 5 * 50, y = y - spread(index % 5 + 1, 5, 50) }
        end)
    end
    local joining, as_before = ten_cubes(), ten_cubes()
    local ten = rod { size = size, x = rod_x, y = y }
    local arrow = line { { 355, y }, { 495, y }, head = true, thickness = 6 }
    local ones_caption = text { "10 ones", size = 38, colour = colours.ones, x = 260, y = 482 }
    local ten_caption = text { "1 ten", size = 38, colour = colours.tens, x = rod_x, y = 482 }
    local written = numeral { 10, x = 870, y = 290 }
    local named = text { "ten", size = 38, x = 870, y = 400 }
    return step {
        label = "S1",
        frames = 10,
        sentence = "{ones|9 ones} and {ones|1 more}.",
        { as_before, arrow, joining, ten, ones_caption, ten_caption, written, named },
        beat {
            "Here are nine ones. Here comes one more.",
            show(joining[10], { from = { 700, 180 }, on = "Here comes", time = 1 }),
        },
        beat { "Now there are ten ones.", sentence = "Now there are {ones|10 ones}.", show(ones_caption) },
        beat { hide(ones_caption), pause = 0 },
        ten_joining {
            joining,
            ten,
            x = rod_x,
            y = y,
            size = size,
            sentence = "{ones|10 ones} join into {tens|1 rod}.",
            gather = "Watch them join together.",
            joined = "They make one long rod.",
        },
        beat {
            "Ten ones make one ten.",
            sentence = "{ones|10 ones} make {tens|1 ten}.",
            show({ as_before, ones_caption }, { how = "fade" }),
            show(arrow, { how = "fade", on = "make" }),
            show(ten_caption, { on = "one ten" }),
        },
        beat { "We write it with a one and a zero.", show(written, { on = "a one" }), show(named, { on = "zero" }) },
    }
end

--- A mat whose last rod is made, as we watch, of ten cubes strewn among the ones.
local function regrouping(options)
    local number, size = options[1], 21
    local laid_out = mat { number, size = size, x = 418, y = 325 }
    local last_rod = laid_out.rods[#laid_out.rods]
    local loose = each(range(0, 9), function(index)
        local side, row = index % 2 * 2 - 1, index // 2
        return cube {
            size = size,
            x = laid_out.x + laid_out.ones_side.x + side * (38 + (row + index) % 2 * 32),
            y = laid_out.y + 88 - 43 * row,
            rotation = tilt(index),
        }
    end)
    return step {
        label = options.label,
        frames = options.frames,
        sentence = options.sentence,
        laid_out,
        loose,
        beat { options.opening, wiggle(loose, { stagger = 0.1 }) },
        ten_joining {
            loose,
            last_rod,
            x = laid_out.x + last_rod.x,
            y = laid_out.y,
            size = size,
            gather = options.gather,
            joined = options.joined,
            sentence = options.joining,
        },
        beat { options.left_over, pulse(laid_out.cubes, { by = 1.5, stagger = 0.3 }) },
        writing_down(number, laid_out),
    }
end

local function many_tens()
    local laid_out = mat { 49, size = 21, x = 418, y = 325 }
    return step {
        label = "S4",
        frames = 40,
        sentence = "Count the {tens|tens}. Then count the {ones|ones}.",
        laid_out,
        beat { "Tens make big numbers easy. Count the rods." },
        each(laid_out.rods, function(counted_rod, index)
            return beat { spoken_number(index), move(counted_rod, { hop = 14, time = 0.5 }), pause = 0.2 }
        end),
        beat { "Now come the cubes. There are nine.", show(laid_out.cubes, { how = "drop", stagger = 0.28 }) },
        writing_down(49, laid_out),
    }
end

local function two_digits()
    local written = place_boxes { 49, size = 170, x = 565, y = 320 }
    local rods, cubes = blocks { 40, size = 28, x = 185, y = 298 }, blocks { 9, size = 28, x = 925, y = 284 }
    local function pointer(place, from, to, words)
        local x = (from + to) / 2
        return group {
            line { { from, 320 }, { to, 320 }, head = true, stroke = colours[place], thickness = 6 },
            text { words, colour = colours[place], x = x, y = 280 },
        }
    end
    local left, right = pointer("tens", 402, 300, "left"), pointer("ones", 728, 830, "right")
    local tens_caption = text { "4 tens", size = 38, colour = colours.tens, x = rods.x, y = 470 }
    local ones_caption = text { "9 ones", size = 38, colour = colours.ones, x = cubes.x, y = 470 }
    return step {
        label = "S5",
        frames = 50,
        sentence = "49 has two digits.",
        { rods, cubes, left, right, written, tens_caption, ones_caption },
        beat {
            "Forty-nine has two digits. A four, and a nine.",
            pulse(written.tens, { on = "four" }),
            pulse(written.ones, { on = "a nine" }),
        },
        beat {
            "The left digit counts the tens. Four tens.",
            sentence = "The left digit counts the {tens|tens}.",
            pulse(written.tens),
            show(left, { how = "fade" }),
            show(rods.rods, { how = "drop", on = "counts", stagger = 0.25 }),
            show(tens_caption, { on = "Four" }),
        },
        beat {
            "The right digit counts the ones. Nine ones.",
            sentence = "The right digit counts the {ones|ones}.",
            pulse(written.ones),
            show(right, { how = "fade" }),
            show(cubes.cubes, { on = "counts", stagger = 0.12 }),
            show(ones_caption, { on = "Nine" }),
        },
        beat {
            "Tens on the left. Ones on the right.",
            sentence = "{tens|Tens} on the left. {ones|Ones} on the right.",
            move({ written.tens, rods }, { hop = 14, time = 0.5 }),
            move({ written.ones, cubes }, { hop = 14, time = 0.5, on = "Ones" }),
        },
    }
end

local goals = info_panel {
    kind = "goals",
    symbol = "LO_mov_11",
    open = -145,
    "I can make {tens|1 ten} from {ones|10 ones}.",
    "I can count the {tens|tens} and the {ones|ones} in a number.",
    "I can write a number with two digits.",
    figure = { blocks { 23, size = 14, x = -70 }, numeral { 23, size = 90, x = 60 } },
}

local words = info_panel {
    kind = "words",
    symbol = "ALO_movaa_29",
    height = 290,
    "{ink|Digit:} one of 0, 1, 2, 3, 4, 5, 6, 7, 8 and 9. We write every number with digits.",
    "{ones|Ones:} single things, like the cubes. The right digit counts them.",
    "{tens|Tens:} groups of ten, like the rods. The left digit counts them.",
    figure = {
        place_boxes { 23, size = 76, y = -52 },
        blocks { 20, size = 11, x = -35, y = 62 },
        blocks { 3, size = 11, x = 35, y = 62 },
    },
    figure_width = 220,
}

local teacher = info_panel {
    kind = "teacher",
    symbol = "mnj_19",
    closed = { 30, 23 },
    open = -373,
    paged_symbol = "Text_movcopy2_20",
    pages = {
        {
            "{ink|In class:} give each pair of children about thirty straws and some rubber bands.",
            "Count straws aloud along with the slide. At ten, stop and tie a bundle: ten ones are now one ten.",
            "Build 13 and 20 before the slide does. Keep bundles on the left and loose straws on the right.",
            "Say each number both ways: “thirteen” and “one ten and three ones”.",
            figure = { blocks { 13, size = 20, y = -44 }, numeral { 13, size = 80, y = 112 } },
            figure_width = 200,
        },
        {
            "{wrong|Usual mistake:} counting a rod as one thing, so that 1 rod and 3 cubes are called “four”.",
            "Lay ten cubes beside the rod and let the child count. Then count on: ten, eleven, twelve, thirteen.",
            "Some children write 20 as 2. Ask: “How many loose ones? Which digit says so?”",
            "{ink|To check:} show 3 bundles and 2 straws, and ask for the number.",
            figure = {
                blocks { 13, size = 16, y = -76 },
                text { "4", size = 52, x = -26, y = 56 },
                mark { "wrong", x = 44, y = 56 },
                numeral { 13, size = 52, x = -26, y = 124 },
                mark { "right", x = 44, y = 124 },
            },
            figure_width = 200,
        },
    },
}

return step_slide {
    title = "Ones make tens",
    steps = {
        counting_ones(),
        making_a_ten(),
        regrouping {
            13,
            label = "S2",
            frames = 20,
            sentence = "Can we make a {tens|ten}?",
            opening = "Here are lots of cubes. Can we make a ten?",
            joining = "{ones|10 ones} make {tens|1 ten}.",
            gather = "Take ten ones, and join them.",
            joined = "The rod goes with the tens.",
            left_over = "Three ones are left over.",
        },
        regrouping {
            20,
            label = "S3",
            frames = 30,
            sentence = "{tens|1 ten} and {ones|10 more ones}.",
            opening = "Here is one ten, and ten more ones.",
            joining = "{ones|10 ones} make {tens|another ten}.",
            gather = "Ten ones can always join.",
            joined = "They make another ten.",
            left_over = "Nothing is left over.",
        },
        many_tens(),
        two_digits(),
    },
    panels = { goals, words, teacher },
}
