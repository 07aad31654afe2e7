-- Ten more and ten less: ten single steps on the chart end one row away, and only the tens change.

local function ten_steps(start, goal, options)
    local direction = goal > start and 1 or -1
    local chart = hundred_chart { first = 51, cell_width = 70, cell_height = 68, size = 30, x = 392, y = 328 }
    local walked = range(start + direction, goal, direction)
    local trail = each(walked, function(number)
        return chart.lit(number, colours.wash)
    end)
    local counts = each(trail, function(cell, index)
        return group {
            disc { radius = 14, fill = colours.lesson },
            text { index, size = 18, colour = colours.white },
            x = cell.x + 20,
            y = cell.y - 28,
        }
    end)
    local from_cell, goal_cell = chart.lit(start), chart.lit(goal)
    local walker, jumper = chart_frame { chart, start }, chart_frame { chart, start }
    local short_cut = group {
        disc { radius = 17, fill = colours.lesson },
        icon { "forward", size = 22, colour = colours.white, rotation = 90 * direction },
        x = from_cell.x,
        y = (from_cell.y + goal_cell.y) / 2,
    }
    local built = blocks { math.max(start, goal), size = 16, x = 926, y = 258 }
    local readout = number_readout { numbers = { start, goal }, size = 96, name_size = 30, x = 926, y = 402 }
    return step {
        label = options.label,
        frames = options.frames,
        sentence = ("What is ten %s than %d?"):format(options.change, start),
        chart,
        from_cell,
        trail,
        goal_cell,
        walker,
        counts,
        jumper,
        short_cut,
        box { width = 324, height = 186, radius = 20, fill = colours.wash, x = 926, y = 254 },
        built,
        readout,
        beat { options.opening, pulse(from_cell, { on = number_name(start) }) },
        each(walked, function(number, index)
            return counting_beat(
                index,
                walker.go_to(number),
                show(trail[index], { how = "fade", time = 0.3 }),
                show(counts[index])
            )
        end),
        beat { ("We land on %s."):format(number_name(goal)), show(goal_cell, { on = "on" }) },
        beat {
            options.short_cut,
            sentence = options.rule,
            hide { trail, walker, counts },
            show(jumper, { how = "fade" }),
            jumper.go_to(goal, { on = "one row", time = 0.9 }),
            show(short_cut, { on = "one row" }),
        },
        beat {
            options.on_blocks,
            options.change_rod(built.rods[1]),
            readout.turn_to(goal, "rod"),
            pulse(readout.ones, { on = "ones" }),
        },
        beat {
            ("Ten %s than %s is %s."):format(options.change, number_name(start), number_name(goal)),
            sentence = ("Ten %s than %s is %s."):format(options.change, coloured_digits(start), coloured_digits(goal)),
            pulse(readout.tens, { on = "is" }),
        },
    }
end

return step_slide {
    title = "Ten more, ten less",
    steps = {
        ten_steps(63, 73, {
            label = "sl1",
            frames = { 1, 177 },
            change = "more",
            opening = "What is ten more than sixty-three? Take ten steps forward.",
            short_cut = "There is a quick way. Just go down one row.",
            rule = "For ten more, go down one row.",
            on_blocks = "We add one rod. The ones stay the same.",
            change_rod = function(added)
                return show(added, { how = "drop", time = 0.8, on = "add" })
            end,
        }),
        ten_steps(95, 85, {
            label = "sl2",
            frames = { 178, 435 },
            change = "less",
            opening = "What is ten less than ninety-five? Take ten steps back.",
            short_cut = "The quick way is to go up one row.",
            rule = "For ten less, go up one row.",
            on_blocks = "We take one rod away. The ones stay the same.",
            change_rod = function(taken)
                return move(taken, { dy = -60, opacity = 0, time = 1, on = "take" })
            end,
        }),
    },
}
