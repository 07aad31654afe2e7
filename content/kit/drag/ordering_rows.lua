-- Three trays of numbers, each to be put in order in the five boxes beside it.

local row_colours = { "#0B7A75", "#7443C2", "#BE2F6F" }
local tile_side, sum_width = 72, 92
local tray_x, tray_width, tray_height = 294, 512, 96
local arrow_x = 588
local slots_x, slot_pitch, slot_side = 857, 94, 86

local orders = {
    upward = { first = "smallest", last = "greatest", steps = { 1, 2, 3, 4, 5 } },
    downward = { first = "greatest", last = "smallest", steps = { 5, 4, 3, 2, 1 } },
}

local function slot_x(slot)
    return slots_x + spread(slot, 5, slot_pitch)
end

--- The tiles of one row, spread evenly over its tray, and their hollows. A carried tile keeps its
-- depth, so each lies above those that it passes on its way to the boxes.
local function tray_tiles(row, colour, y)
    local widths = each(row, function(item)
        return type(item[1]) == "string" and sum_width or tile_side
    end)
    local free = tray_width
    for _, width in ipairs(widths) do
        free = free - width
    end
    local gap = free / (#row + 1)

    local hollows, tiles, left = {}, {}, tray_x - tray_width / 2 + gap
    for index, item in ipairs(row) do
        local width = widths[index]
        local shape = { width = width, height = tile_side, x = left + width / 2, y = y - 2 }
        local size = width == sum_width and 26 or nil
        hollows[index] = tile_hollow(merged(shape, { fill = lighter(colour, 0.76) }))
        table.insert(tiles, 1, drag_tile(merged(shape, { item[1], name = item[2], size = size, colour = colour })))
        left = left + width + gap
    end
    return hollows, tiles
end

--- The empty boxes hold a staircase, which tells the order without words.
local function stair(step, colour, x, y)
    local height = 12 * step
    return box { width = 40, height = height, radius = 6, fill = lighter(colour, 0.65), x = x, y = y + 30 - height / 2 }
end

local function laid_out(row, index, order, y)
    local colour = row_colours[index]
    local hollows, tiles = tray_tiles(row, colour, y)
    local stairs = each(order.steps, function(step, slot)
        return stair(step, colour, slot_x(slot), y)
    end)
    return {
        tiles = tiles,
        stairs = stairs,
        ground = {
            box {
                width = tray_width,
                height = tray_height,
                radius = 20,
                fill = lighter(colour, 0.86),
                x = tray_x,
                y = y,
            },
            hollows,
            icon { "forward", colour = colour, size = 36, x = arrow_x, y = y },
            each(range(1, 5), function(slot)
                return well { width = slot_side, colour = colour, x = slot_x(slot), y = y }
            end),
        },
        markers = each(range(1, 5), function(slot)
            return drop_marker {
                name = ("b%dhit%d"):format(index + 1, slot),
                width = slot_side,
                item = tile_extent(tile_side),
                x = slot_x(slot),
                y = y - 2,
            }
        end),
    }
end

local function all_of(rows, part)
    return each(rows, function(row)
        return row[part]
    end)
end

--- ordering_rows { title, order = "upward" | "downward", rows = { row, row, row }, tip = "spoken line",
--                 note = { "shown under the last row", say = "spoken line" }, onward = way_on.slide }
-- A row lists its tiles as they lie in the tray, each as { number or "sum", "name" }.
function ordering_rows(options)
    check_keys("ordering_rows", options, "title order rows tip note onward")
    local order = orders[options.order] or fail("unknown order '%s'", options.order)
    local function row_y(index)
        return 232 + (index - 1) * (options.note and 106 or 118)
    end
    local rows = each(options.rows, function(row, index)
        return laid_out(row, index, order, row_y(index))
    end)

    local heading_y = 164
    local first = text { order.first, size = 24, align = "left", x = slot_x(1) - slot_side / 2, y = heading_y }
    local last = text { order.last, size = 24, align = "right", x = slot_x(5) + slot_side / 2, y = heading_y }
    local note = options.note
        and text { options.note[1], size = 24, colour = row_colours[3], x = stage.middle, y = 513 }
    local hand = carrying_hand { x = arrow_x, y = row_y(1) + 20 }
    local onward = with(hand, {})
    local from_to = ("from %s to %s"):format(order.first, order.last)

    local task = scene {
        name = "bg",
        inert = true,
        sentence = ("Put each row in order. Start with the {lesson|%s}."):format(order.first),
        all_of(rows, "ground"),
        all_of(rows, "stairs"),
        first,
        line { { slots_x - 110, heading_y + 2 }, { slots_x + 110, heading_y + 2 }, thickness = 3, head = true },
        last,
        note,
        hand,
        onward,
        beat {
            ("Put each row in order, %s."):format(from_to),
            each(rows, function(row)
                return move(row.stairs, { hop = 10, time = 0.4, stagger = 0.3, on = "from" })
            end),
            pulse(first, { on = order.first }),
            pulse(last, { on = order.last }),
        },
        beat {
            ("Find the %s number. Drag it to the first box."):format(order.first),
            show_the_way(hand, { x = slot_x(1), y = hand.y, on = "Drag" }),
            pause = 0,
        },
        beat {
            ("Then take the %s one that is left. Fill the boxes one after another."):format(order.first),
            show_the_way(onward, { x = slot_x(2), y = hand.y, on = "one that" }),
        },
        beat { options.tip },
        note and beat { options.note.say, pulse(note, { by = 1.06 }) },
    }

    return slide {
        title = options.title,
        task,
        all_of(rows, "markers"),
        corner_reload {},
        all_of(rows, "tiles"),
        success_clip {
            ("Every row goes %s."):format(from_to),
            say = ("Well done! Every row goes %s."):format(from_to),
            onward = options.onward or way_on.slide,
            size = 24,
            width = 260,
            x = tray_x,
            y = row_y(2),
        },
    }
end
