-- The hundred chart is built a row at a time, while the blocks beside it grow by a ten.

local side_x = 922
local tray = box { width = 324, height = 190, radius = 20, fill = colours.wash, x = side_x, y = 247 }
local full_ten = lighter(colours.tens_block, 0.6)

--- The chart with its numerals up to `last`.
local function chart_to(last)
    return hundred_chart { written_to = last, cell_width = 68, cell_height = 36, size = 23, x = 388, y = 329 }
end

local function readout_for(numbers)
    return number_readout { numbers = numbers, size = 96, name_size = 30, x = side_x, y = 408 }
end

--- The last cells of the first `rows` rows, in the colour of tens.
local function row_ends(chart, rows)
    return each(range(1, rows), function(row)
        return chart.lit(10 * row, full_ten)
    end)
end

local function empty_chart()
    local chart = chart_to(0)
    local row = chart_frame { chart, 1, 10 }
    local cubes = each(range(1, 10), function(number)
        local x, y = chart.at(number)
        return cube { size = 22, x = x, y = y }
    end)
    local facts = each({ "{ones|10} boxes in a row", "{tens|10} rows", "{lesson|100} boxes" }, function(words, index)
        return group {
            box { width = 324, height = 64, fill = colours.white, stroke = lighter(colours.lesson, 0.6) },
            text { words, size = 30 },
            x = side_x,
            y = 245 + 76 * index,
        }
    end)
    local guide = owl { size = 124, x = side_x, y = 214 }
    return step {
        label = "sl1",
        frames = { 1, 89 },
        sentence = "This is a hundred chart.",
        chart,
        cubes,
        row,
        guide,
        facts,
        beat { "This is a hundred chart. It is still empty.", wiggle(guide) },
        beat {
            "Each row has ten boxes.",
            show(row, { how = "fade" }),
            show(cubes, { stagger = 0.2 }),
            show(facts[1], { how = "rise", on = "ten" }),
        },
        beat {
            "And there are ten rows.",
            hide(cubes),
            each(range(11, 91, 10), function(number)
                return row.go_to(number)
            end),
            show(facts[2], { how = "rise", on = "ten" }),
        },
        beat {
            "Ten rows of ten make one hundred boxes. Let us fill them!",
            sentence = "10 rows of 10 make 100 boxes.",
            hide(row),
            show(facts[3], { how = "rise", on = "one" }),
            move(guide, { hop = 16, on = "Let" }),
        },
    }
end

--- The key sentence is spoken too, unless there is an `opening` to say in its place.
local function filled_row(row, frames, sentence, opening)
    local numbers = range(10 * row - 9, 10 * row)
    local chart = chart_to(10 * row)
    local pointer, ends = chart_frame { chart, numbers[1] }, row_ends(chart, row)
    local stack = growing_ten { tens = row - 1, ones = 10, size = 16, x = side_x, y = tray.y }
    local readout = readout_for(range(10 * row - 10, 10 * row))
    return step {
        label = "sl" .. row + 1,
        frames = frames,
        sentence = sentence,
        chart,
        ends,
        pointer,
        tray,
        stack,
        readout,
        beat { opening or sentence, pulse(pointer) },
        each(numbers, function(number, index)
            return counting_beat(
                number,
                pointer.go_to(number, { time = 0.2 }),
                show(chart.numerals[number]),
                show(stack.cubes[index], { time = 0.3 }),
                readout.turn_to(number)
            )
        end),
        beat {
            row < 10 and ("That is %s."):format(counted(row, "ten")) or "Ten tens. The chart is full!",
            sentence = ("Row %d ends at %d. That is {tens|%s}."):format(row, 10 * row, counted(row, "ten")),
            show({ ends[row], stack.new_rod }, { how = "fade" }),
        },
    }
end

local function down_a_column()
    local numbers, chart = range(4, 94, 10), chart_to(100)
    local column = chart_frame { chart, 4, 94 }
    local cells = each(numbers, function(number)
        return chart.lit(number)
    end)
    local built, readout = blocks { 94, size = 16, x = side_x, y = tray.y }, readout_for(numbers)
    return step {
        label = "sl12",
        frames = { 471, 508 },
        sentence = "What happens down a column?",
        chart,
        cells,
        column,
        tray,
        built,
        readout,
        beat {
            "Now start at four, and go down the column.",
            show(cells[1], { on = "four" }),
            show(column, { how = "fade", on = "go" }),
        },
        each(slice(numbers, 2), function(number, index)
            return counting_beat(
                number,
                show(cells[index + 1]),
                show(built.rods[10 - index], { how = "fade" }),
                readout.turn_to(number)
            )
        end),
        beat {
            "Each step down adds one ten. The four ones stay the same.",
            sentence = "Each step down adds {tens|1 ten}. The {ones|ones} stay the same.",
            pulse(readout.tens, { on = "adds" }),
            pulse({ readout.ones, built.cubes }, { on = "four" }),
        },
    }
end

return step_slide {
    ends_lesson = true,
    title = "The hundred chart",
    steps = {
        empty_chart(),
        filled_row(1, { 90, 130 }, "The first row starts with 1.", "Start at the top, on the left."),
        filled_row(2, { 131, 171 }, "After 10, start a new row.", "After ten, we start a new row."),
        filled_row(3, { 172, 211 }, "Here come the twenties."),
        filled_row(4, { 212, 252 }, "31 goes under 21.", "Thirty-one goes under twenty-one."),
        filled_row(5, { 253, 291 }, "This row takes us half way."),
        filled_row(6, { 292, 326 }, "On we go, past 50.", "On we go, past fifty."),
        filled_row(7, { 327, 364 }, "The {ones|ones} go from 1 to 9 again.", "Watch the ones go up again."),
        filled_row(8, { 365, 401 }, "Say the seventies with me."),
        filled_row(9, { 402, 435 }, "Which number will end this row?"),
        filled_row(10, { 436, 470 }, "The last row ends at 100.", "Here is the last row."),
        down_a_column(),
    },
    panels = {
        info_panel {
            kind = "teacher",
            symbol = "TG_mov_10",
            open = -214.95,
            "Before each row, ask for its first and last number. Let the children fill a blank chart on paper as you go.",
            "When it is full, cover a number and ask for its four neighbours: one less, one more, ten less and ten more.",
            "{wrong|Usual mistake:} looking for 41 under 40. Trace the way back to the left with a finger, as in reading.",
            figure = chart_scrap { 37, 46, 47, 48, 57, around = 47, lit = { 47 } },
            figure_width = 200,
        },
    },
}
