-- The tens to fifty: each has the rods of the one before, and one more.

local size, rods_y, pitch = 18, 266, 208

local columns = each(range(1, 5), function(tens)
    local x = stage.middle + spread(tens, 5, pitch)
    return {
        tray = box {
            width = 192,
            height = 360,
            radius = 20,
            fill = colours.white,
            stroke = lighter(colours.lesson, 0.6),
            x = x,
            y = 336,
        },
        laid_out = blocks { 10 * tens, size = size, x = x, y = rods_y },
        count = text { counted(tens, "ten"), size = 26, colour = colours.tens, x = x, y = 382 },
        written = numeral { 10 * tens, size = 68, x = x, y = 432 },
        named = text { number_name(10 * tens), size = 28, x = x, y = 486 },
    }
end)

local function all(part)
    return each(columns, function(column)
        return column[part]
    end)
end

local function building(column, tens)
    local rods = column.laid_out.rods
    local copied = each(slice(rods, 1, tens - 1), function(copy, index)
        return show(copy, { from = { columns[tens - 1].laid_out.rods[index].x - pitch, 0 }, time = 0.6 })
    end)
    return {
        tens > 1 and beat { copied, show(rods[tens], { how = "drop", delay = 0.6 }), pause = 0.1 },
        beat {
            ("%s %s %s."):format(counted(tens, "ten"), tens == 1 and "is" or "are", number_name(10 * tens)),
            show(column.count),
            show(column.written, { delay = 0.8 }),
            show(column.named, { how = "rise", delay = 1 }),
        },
    }
end

local zeros = each(all("written"), function(written)
    return written.ones
end)

return slide {
    title = "Count in tens",
    scene {
        sentence = "Each rod is {tens|1 ten}.",
        { all("tray"), all("laid_out"), all("count"), all("written"), all("named") },
        beat { "Each rod is one ten. Let us add one rod at a time.", move(columns[1].laid_out, { hop = 12 }) },
        each(columns, building),
        beat {
            "They all end in zero, because there are no loose ones.",
            sentence = "No loose {ones|ones}: each number ends in {ones|0}.",
            pulse(zeros, { by = 1.35, on = "zero", stagger = 0.3 }),
        },
        beat { "Now count with me.", sentence = "Count in tens: 10, 20, 30, 40, 50." },
        each(columns, function(column, tens)
            return beat {
                spoken_number(10 * tens),
                move(column.laid_out, { hop = 12, time = 0.5 }),
                pulse(column.written),
            }
        end),
        beat { way_on.slide },
    },
}
