-- Four patterns to carry on: two that count on, and two that count back.

local patterns = {
    { first = 3, step = 3, given = 3, animal = "rabbit", say = "Three, six, nine. Three more each time." },
    { first = 4, step = 4, given = 3, animal = "kangaroo", say = "Four, eight, twelve. Four more each time." },
    { first = 90, step = -10, given = 3, animal = "cricket", say = "Ninety, eighty, seventy. Ten less each time." },
    { first = 20, step = -2, given = 2, animal = "chipmunk", say = "Twenty, eighteen. Two less each time." },
}

local rows, trays, hoppers, beats = {}, {}, {}, {}
for index, pattern in ipairs(patterns) do
    local first, step, y = pattern.first, pattern.step, 106 + 90 * index
    local row = counting_row {
        first = first,
        step = step,
        count = 7,
        hidden = range(first + pattern.given * step, first + 6 * step, step),
        x = 678,
        y = y,
        pitch = 118,
        height = 64,
    }
    local rule = text {
        ("%d %s"):format(math.abs(step), step > 0 and "more" or "less"),
        size = 30,
        colour = darker(colours.lesson, 0.1),
        x = 198,
        y = y,
    }
    local animal = picture { pattern.animal, size = 66, mirrored = true, x = 90, y = y }
    local given = each(slice(row.numbers, 1, pattern.given), function(number)
        return row.plates[number]
    end)
    rows[index], hoppers[index] = row, { animal, rule }
    trays[index] = box { width = 1050, height = 82, radius = 20, fill = colours.wash, x = stage.middle, y = y }
    beats[index] = beat {
        pattern.say,
        pulse(given, { stagger = 0.55 }),
        move(animal, { hop = 14, time = 0.5 }),
        pulse(rule, { on = step > 0 and "more" or "less" }),
    }
end

return reveal_sheet {
    title = "What comes next?",
    sentence = "Follow each pattern. Say the number, then tap to check.",
    of = 6,
    closing = way_on_when("you have checked them all", "lesson"),
    rows = rows,
    backdrop = trays,
    hoppers,
    beat { "Each row has its own pattern. Some count on, and some count back." },
    beats,
}
