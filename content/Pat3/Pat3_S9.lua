-- Two patterns on the chart from 51 to 100: the tens along a row, and the ones down a column.

local chart =
    hundred_chart { first = 51, cell_width = 78, cell_height = 70, size = 34, coloured = true, x = 432, y = 336 }
local along, down = range(61, 70), range(57, 97, 10)

local function readout_for(numbers)
    return number_readout { numbers = numbers, size = 130, name_size = 34, x = 966, y = 306 }
end

--- A line under one digit of a number in the chart.
local function underline(number, place)
    local x, y = chart.at(number)
    return box { width = 20, height = 6, fill = colours[place], x = x + (place == "tens" and -10 or 10), y = y + 22 }
end

local row = chart_frame { chart, 61, 69, colour = colours.tens }
local column = chart_frame { chart, 57, 97, colour = colours.ones }
local row_pointer = chart_frame { chart, along[1] }
local column_pointer = chart_frame { chart, down[1] }
local row_readout, column_readout = readout_for(along), readout_for(down)
local sixes = each(slice(along, 1, 9), function(number)
    return underline(number, "tens")
end)
local sevens = each(down, function(number)
    return underline(number, "ones")
end)

return slide {
    title = "Rows and columns",
    scene {
        sentence = "Look along a row.",
        chart,
        row,
        column,
        row_pointer,
        column_pointer,
        sixes,
        sevens,
        row_readout,
        column_readout,
        beat {
            "This chart goes from fifty-one to one hundred. Look along a row, and watch the tens.",
            show(row, { how = "fade", on = "Look" }),
            pulse(row_readout.tens, { on = "tens" }),
        },
        each(sixes, function(six, index)
            return counting_beat(
                along[index],
                row_pointer.go_to(along[index]),
                row_readout.turn_to(along[index]),
                show(six)
            )
        end),
        beat {
            "They all have six tens. Along a row, the tens stay the same.",
            sentence = "Along a row, the {tens|tens} stay the same.",
            pulse(sixes, { by = 1.6, stagger = 0.12 }),
            pulse(row_readout.tens, { on = "six" }),
        },
        beat {
            "But the last box makes a new ten. Seventy!",
            sentence = "The last box makes {tens|a new ten}.",
            row_pointer.go_to(70, { on = "last" }),
            row_readout.turn_to(70, "new"),
            pause = 1,
        },
        beat {
            "Now look down a column, and watch the ones.",
            sentence = "Look down a column.",
            hide { row, row_pointer, row_readout, sixes },
            show({ column, column_pointer, column_readout }, { how = "fade", delay = 0.3 }),
            pulse(column_readout.ones, { on = "ones" }),
        },
        each(down, function(number, index)
            return counting_beat(
                number,
                column_pointer.go_to(number),
                column_readout.turn_to(number),
                show(sevens[index])
            )
        end),
        beat {
            "They all have seven ones. Down a column, the ones stay the same.",
            sentence = "Down a column, the {ones|ones} stay the same.",
            hide(column_pointer),
            pulse(sevens, { by = 1.6, stagger = 0.15 }),
            pulse(column_readout.ones, { on = "seven" }),
        },
        beat {
            "The other rows and columns have patterns just like these.",
            sentence = "Every row and every column has a pattern.",
            show({ row, sixes }, { how = "fade" }),
        },
        beat { way_on.slide },
    },
}
