-- Just after and just before: one hop on the number line, and one cube on the blocks, across a ten.

local line_y = 440

--- The picture for a hop from `start` to its neighbour `goal`, whose numeral is hidden at first.
local function hop_picture(start, goal, caption)
    local forward = goal > start
    local ruler =
        number_line { first = start - 4, last = start + 4, width = 920, size = 38, x = stage.middle - 5, y = line_y }
    local start_x, goal_x = ruler.x_of(start), ruler.x_of(goal)
    local rabbit = picture { "rabbit", mirrored = forward, size = 92, x = start_x, y = line_y - 54 }
    local mystery = mystery_number { size = 54, x = goal_x, y = line_y + 40 }
    local found = highlight { width = 72, height = 50, radius = 14, x = goal_x, y = line_y + 38 }
    local stack = growing_ten { tens = math.min(start, goal) // 10, ones = 10, size = 17, x = 225, y = 256 }
    local arrow =
        captioned_arrow { { forward and 715 or 835, 256 }, { forward and 835 or 715, 256 }, caption = caption }
    local given = numeral { start, size = 110, x = forward and 630 or 920, y = 250 }
    local answer = numeral { goal, size = 110, x = forward and 920 or 630, y = 250 }
    local asked = mystery_number { size = 100, x = answer.x, y = 250 }
    return piece({}, {
        box { width = 300, height = 200, radius = 20, fill = colours.wash, x = 225, y = 256 },
        stack,
        found,
        ruler,
        mystery,
        rabbit,
        given,
        arrow,
        asked,
        answer,
    }, {
        stack = stack,
        point_out = { wiggle(rabbit), pulse({ given, ruler.numerals[start] }) },
        hop = {
            show(arrow, { how = "fade" }),
            move(rabbit, { x = goal_x, hop = 40, time = 0.9, on = "hops" }),
        },
        reveal = {
            hide({ mystery, asked }, { time = 0.1 }),
            show { found, ruler.numerals[goal], answer },
        },
    })
end

local function just_after()
    local shown = hop_picture(69, 70, "1 more")
    return step {
        label = "sl1",
        frames = { 1, 178 },
        sentence = "What comes just after 69?",
        shown,
        beat { "Rabbit is on sixty-nine. What comes just after it?", shown.point_out, pause = 0.8 },
        beat { "Just after means one more. Rabbit hops one step forward.", shown.hop },
        beat { "Add one cube to the nine ones.", show(shown.stack.cubes[10], { from = { 260, -76 }, time = 1.2 }) },
        beat {
            "Ten ones make a new ten. Now there are seven tens.",
            show(shown.stack.new_rod, { how = "fade", on = "make" }),
            pulse({ shown.stack.rods, shown.stack.new_rod }, { by = 1.1, stagger = 0.1, on = "Now" }),
        },
        beat { "Seventy comes just after sixty-nine.", sentence = "70 comes just after 69.", shown.reveal },
    }
end

local function just_before()
    local shown = hop_picture(80, 79, "1 less")
    local taken = shown.stack.cubes[10]
    return step {
        label = "sl2",
        frames = { 179, 352 },
        sentence = "What comes just before 80?",
        shown,
        beat { "Now Rabbit is on eighty. What comes just before it?", shown.point_out, pause = 0.8 },
        beat { "Just before means one less. Rabbit hops one step back.", shown.hop },
        beat {
            "Break one ten into ones, and take one away.",
            hide(shown.stack.new_rod, { time = 0.6, on = "into" }),
            move(taken, { dx = 90, hop = 20, time = 1, on = "take" }),
            hide(taken),
        },
        beat {
            "Seven tens and nine ones are left.",
            pulse(shown.stack.rods, { by = 1.1, stagger = 0.08 }),
            move(slice(shown.stack.cubes, 1, 9), { hop = 10, time = 0.5, on = "nine" }),
        },
        beat { "Seventy-nine comes just before eighty.", sentence = "79 comes just before 80.", shown.reveal },
    }
end

local function neighbours(number, y)
    return group {
        highlight { width = 72, height = 56, radius = 14 },
        each(range(-1, 1), function(offset)
            return text { number + offset, size = 36, x = 104 * offset }
        end),
        captioned_arrow { { -14, -36 }, { -100, -36 }, caption = "1 less", bend = 16 },
        captioned_arrow { { 14, -36 }, { 100, -36 }, caption = "1 more", bend = 16 },
        text { "before", size = 20, plain = true, x = -104, y = 36 },
        text { "after", size = 20, plain = true, x = 104, y = 36 },
        y = y,
    }
end

return step_slide {
    title = "Just after, just before",
    steps = { just_after(), just_before() },
    panels = {
        info_panel {
            kind = "goals",
            symbol = "LO_mov_10",
            open = -355.95,
            "Name the number just after or just before any number, without counting from 1.",
            "{lesson|Just after} is one more: a step to the right. {lesson|Just before} is one less: a step to the left.",
            "Cross a ten both ways. After 69, ten ones make a new ten. Before 80, a ten breaks up into ones.",
            "You are ready to go on when you can say both neighbours of 59, 70 and 90.",
            figure = group { neighbours(69, -56), neighbours(80, 118) },
            figure_width = 300,
        },
    },
}
