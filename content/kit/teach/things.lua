-- Pictured things in rows, a cloud, and the ring that points something out.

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

--- cloud {}: a white one, for a blue sky.
function cloud(options)
    check_piece("cloud", options, "")
    local outline = "M-44 18a18 18 0 0 1 -2 -35a26 26 0 0 1 48 -10a20 20 0 0 1 32 12a17 17 0 0 1 4 33z"
    return path(merged(options, { outline, bounds = { -66, -48, 60, 19 }, fill = colours.white }))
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
