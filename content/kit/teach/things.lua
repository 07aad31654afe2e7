-- Pictured things in rows and in pairs, and the ring that points something out.

--- picture_row { "red-apple", count = 5, size = 64, pitch = 1.15 * size, per_row = count }
-- or picture_row { "dog", "cat", "fox" } for different things. Part: `items`, in reading order.
function picture_row(options)
    check_piece("picture_row", options, "count size pitch per_row mirrored")
    local count, size = options.count or #options, options.size or 64
    local pitch, columns = options.pitch or 1.15 * size, math.min(count, options.per_row or count)
    local items = each(range(0, count - 1), function(index)
        return picture {
            options[index % #options + 1],
            size = size,
            mirrored = options.mirrored,
            x = spread(index % columns + 1, columns, pitch),
            y = spread(index // columns + 1, math.ceil(count / columns), pitch),
        }
    end)
    return piece(options, items, { items = items })
end

--- picture_pairs { "duck", count = 7, size = 64 }: two by two, each pair in an upright loop.
-- Parts: `items`; `loops`, one for each pair; and, if one thing is left over, `left_over` and its
-- dashed `lone_loop`, in which the partner's place is empty.
function picture_pairs(options)
    check_piece("picture_pairs", options, "count size")
    local count, size = options.count, options.size or 64
    local function x_of(column)
        return spread(column, (count + 1) // 2, 1.45 * size)
    end
    local function loop(column, paint)
        return box(merged(paint, { width = 1.28 * size, height = 2.45 * size, radius = 0.5 * size, x = x_of(column) }))
    end
    local items = each(range(1, count), function(index)
        return picture { options[1], size = size, x = x_of((index + 1) // 2), y = spread(2 - index % 2, 2, 1.1 * size) }
    end)
    local loops = each(range(1, count // 2), function(column)
        return loop(column, { fill = lighter(colours.right, 0.88), stroke = colours.right })
    end)
    local odd = count % 2 == 1
    local lone_loop = odd and loop(count // 2 + 1, { stroke = colours.ones, dashed = true }) or nil
    return piece(options, { loops, lone_loop, items }, {
        items = items,
        loops = loops,
        lone_loop = lone_loop,
        left_over = odd and items[count] or nil,
    })
end

--- highlight { width, height = width, colour = accent }: a rounded patch to lay behind something.
function highlight(options)
    check_piece("highlight", options, "width height radius colour")
    local colour = options.colour or colours.accent
    return box(merged(placement(options), {
        width = options.width,
        height = options.height,
        radius = options.radius or 18,
        fill = lighter(colour, 0.75),
        stroke = colour,
        thickness = 4,
    }))
end
