-- Even and odd: things two by two, and the word for a number. A pair is always in a closed loop; a
-- thing that is left over is in a dashed one, beside the empty place of its partner.

--- "even" or "odd", which are also their colours.
function parity_of(number)
    return number % 2 == 0 and "even" or "odd"
end

--- pair_loop { width, height, lone = false, thickness = 3, hollow = false }
function pair_loop(options)
    check_piece("pair_loop", options, "width height lone thickness hollow")
    local colour = options.lone and colours.odd or colours.even
    return box(merged(placement(options), {
        width = options.width,
        height = options.height,
        radius = math.min(40, 0.4 * options.width, 0.5 * options.height),
        fill = not options.hollow and lighter(colour, 0.9) or nil,
        stroke = colour,
        thickness = options.thickness,
        dashed = options.lone,
    }))
end

--- picture_pairs { "duck" or a node, count = 7, size = 64, start }: two by two, in upright loops.
-- Parts: `items`; `loops`, one for each pair; and for an odd count `left_over` and its `lone_loop`.
-- With `start`, a function from an item's index to a placement, the items begin there, and the part
-- `pair_up(pace)` gives the actions that bring them together, a pair every `pace` seconds.
function picture_pairs(options)
    check_piece("picture_pairs", options, "count size start")
    local count, size = options.count, options.size or 64
    local thing = is_node(options[1]) and options[1] or picture { options[1], size = size }
    local function place(index)
        return { x = spread((index + 1) // 2, (count + 1) // 2, 1.45 * size), y = spread(2 - index % 2, 2, 1.1 * size) }
    end
    local function loop(first)
        return pair_loop { width = 1.28 * size, height = 2.45 * size, x = place(first).x, lone = first == count }
    end
    local items = each(range(1, count), function(index)
        return with(thing, (options.start or place)(index))
    end)
    local parts = { items = items, loops = each(range(1, count - 1, 2), loop) }
    if count % 2 == 1 then
        parts.left_over, parts.lone_loop = items[count], loop(count)
    end

    function parts.pair_up(pace)
        return {
            each(items, function(item, index)
                return move(item, merged(place(index), { scale = 1, delay = (index - 1) // 2 * pace }))
            end),
            show(parts.loops, { how = "fade", delay = 0.6, stagger = pace }),
        }
    end
    return piece(options, { parts.loops, parts.lone_loop, items }, parts)
end

--- pair_tower { 7, thing = "picture" or a node, pitch = 32 }: pairs stacked upward from y, with any
-- left-over one on top. Without `thing` they are counters. Part: `rows`, from the bottom up.
function pair_tower(options)
    check_piece("pair_tower", options, "thing pitch")
    local count, pitch = options[1], options.pitch or 32
    local rows = each(range(1, count, 2), function(first, level)
        local lone = first == count
        local thing = options.thing or disc { radius = 0.3 * pitch, fill = lone and colours.odd or colours.even }
        thing = is_node(thing) and thing or picture { thing, size = 0.74 * pitch }
        return group {
            pair_loop { width = 2 * pitch, height = 0.88 * pitch, lone = lone, thickness = math.min(2, pitch / 16) },
            with(thing, { x = -0.46 * pitch }),
            not lone and with(thing, { x = 0.46 * pitch }),
            y = (0.5 - level) * pitch,
        }
    end)
    return piece(options, rows, { rows = rows })
end

--- parity_tag { "even" or "odd", size = 36 }: the word, white on its colour.
function parity_tag(options)
    check_piece("parity_tag", options, "size")
    local size = options.size or 36
    return piece(options, {
        box { width = 3.8 * size, height = 1.6 * size, radius = size, fill = colours[options[1]] },
        text { options[1], size = size, colour = colours.white },
    })
end

--- parity_badge { 7, radius = 20 }: the number, white on the colour of even or of odd.
function parity_badge(options)
    return number_badge(merged({ fill = colours[parity_of(options[1])], colour = colours.white }, options))
end

--- "7 is odd.", for a text.
function parity_sentence(number)
    local parity = parity_of(number)
    return ("%d is {%s|%s}."):format(number, parity, parity)
end
