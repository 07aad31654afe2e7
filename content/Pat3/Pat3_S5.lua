-- The number between two others is one more than the first and one less than the second.

local things_y, blocks_y = 290, 444
local xs = { 235, 565, 895 }
local paints = { "#E5604D", "#7443C2", "#1F9E8F" }

--- Each carries its number at the origin.
local function house(paint)
    return {
        box { width = 18, height = 44, radius = 3, fill = darker(paint, 0.3), x = 52, y = -84 },
        box { width = 164, height = 126, radius = 6, fill = colours.white, stroke = paint, y = 13 },
        path {
            "M-100 -48L0 -116L100 -48z",
            bounds = { -100, -116, 100, -48 },
            fill = paint,
            stroke = paint,
            thickness = 6,
        },
        box { width = 32, height = 38, radius = 5, fill = paint, y = 57 },
        box { width = 26, height = 22, radius = 4, fill = colours.sky, x = -50, y = 52 },
        box { width = 26, height = 22, radius = 4, fill = colours.sky, x = 50, y = 52 },
    }
end

local function boat(paint)
    return {
        path { "M-62 -128l44 12l-44 12z", bounds = { -62, -128, -18, -104 }, fill = paint },
        path { "M-62 -100Q78 -84 88 38H-62z", bounds = { -62, -100, 88, 38 }, fill = colours.white, stroke = paint },
        line { { -62, -128 }, { -62, 50 }, thickness = 5 },
        path { "M-104 48H108Q96 78 70 80H-72Q-96 78 -104 48z", bounds = { -104, 48, 108, 80 }, fill = paint },
    }
end

local function between(number, options)
    local before, after = number - 1, number + 1
    local mystery, answer = mystery_number { size = 66, y = -4 }, numeral { number, size = 66, y = -4 }
    local signs = { numeral { before, size = 66, y = -4 }, { mystery, answer }, numeral { after, size = 66, y = -4 } }
    local things = each(signs, function(sign, index)
        return group { options.draw(paints[index]), sign, x = xs[index], y = things_y }
    end)
    local function stack(index, tens, ones)
        return growing_ten { tens = tens, ones = ones, size = 12, x = xs[index], y = blocks_y }
    end
    local built = stack(2, before // 10, before % 10 + 1)
    local more = captioned_arrow { { 330, 216 }, { 470, 216 }, caption = "1 more", bend = 20 }
    local less = captioned_arrow { { 800, 216 }, { 660, 216 }, caption = "1 less", bend = 20 }
    local said = { before = number_name(before), after = number_name(after), number = number_name(number) }
    local function line_of(words)
        return capitalised((words:gsub("<(%a+)>", said)))
    end
    return step {
        label = options.label,
        frames = options.frames,
        sentence = ("What is between %d and %d?"):format(before, after),
        slab { bounds = { card.left, 150, card.right, 356 }, fill = lighter(colours.sky, 0.4) },
        slab { bounds = { card.left, 356, card.right, 376 }, fill = options.land },
        things,
        stack(1, before // 10, before % 10),
        stack(3, after // 10, after % 10),
        built,
        more,
        less,
        beat { options.opening, options.enliven(things) },
        beat {
            line_of "What is between <before> and <after>?",
            pulse(signs[1], { on = said.before }),
            pulse(signs[3], { on = said.after }),
            wiggle(mystery),
            pause = 0.8,
        },
        beat {
            line_of "Start with <before>, and add one more.",
            show(built, { from = { xs[1], blocks_y }, time = 1.2 }),
            show(more, { how = "fade", on = "add" }),
            show(built.cubes[#built.cubes], { from = { 150, -50 }, time = 0.9, on = "add" }),
        },
        built.new_rod and beat { "Ten ones make a new ten.", show(built.new_rod, { how = "fade", on = "make" }) },
        beat {
            line_of "That makes <number>.",
            hide(mystery, { on = said.number, time = 0.1 }),
            show(answer, { on = said.number }),
        },
        beat { line_of "It is also one less than <after>.", show(less, { how = "fade", on = "one" }) },
        beat {
            line_of "<before>, <number>, <after>. So <number> is in between.",
            sentence = ("%d is between %d and %d."):format(number, before, after),
            pulse({ signs[1], answer, signs[3] }, { stagger = 0.9 }),
            move(things[2], { hop = 14, on = "in between" }),
        },
    }
end

return step_slide {
    title = "In between",
    steps = {
        between(75, {
            label = "sl1",
            frames = { 1, 178 },
            draw = house,
            land = colours.grass,
            opening = "The middle house has lost its number.",
            enliven = function(houses)
                return move(houses[2], { hop = 14, on = "middle" })
            end,
        }),
        between(90, {
            label = "sl2",
            frames = { 179, 387 },
            draw = boat,
            land = lighter(colours.tens_block, 0.3),
            opening = "Three boats are sailing in order.",
            enliven = function(boats)
                return wiggle(boats, { by = 4, time = 1.6, stagger = 0.3 })
            end,
        }),
    },
}
