-- Cubes for ones, rods for tens, and the mat on which they are laid out. `size` is a cube's side.

local function cubes_in_column(options, count, fill, edge)
    local size = options.size or 20
    local squares = each(range(1, count), function(index)
        return ('<rect x="%g" y="%g" width="%g" height="%g" rx="%g"/>'):format(
            -size / 2,
            spread(index, count, size) - size / 2,
            size,
            size,
            size / 7
        )
    end)
    local outline = math.max(1.2, size / 12)
    local across, down = (size + outline) / 2, (count * size + outline) / 2
    return drawing(merged(placement(options), {
        svg = ('<g fill="%s" stroke="%s" stroke-width="%g">%s</g>'):format(fill, edge, outline, table.concat(squares)),
        bounds = { -across, -down, across, down },
    }))
end

--- cube { size = 20 }
function cube(options)
    check_piece("cube", options, "size")
    return cubes_in_column(options, 1, colours.ones_block, colours.ones)
end

--- rod { size = 20 } stands upright, ten cubes tall.
function rod(options)
    check_piece("rod", options, "size")
    return cubes_in_column(options, 10, colours.tens_block, colours.tens)
end

local function rod_row(count, size, pitch, x)
    return each(range(1, count), function(index)
        return rod { size = size, x = x + spread(index, count, pitch) }
    end)
end

--- In columns of five, from the rods' foot upward.
local function cube_columns(count, size, x)
    return each(range(0, count - 1), function(index)
        return cube {
            size = size,
            x = x + spread(index // 5 + 1, (count + 4) // 5, 1.5 * size),
            y = 4.5 * size - index % 5 * 1.5 * size,
        }
    end)
end

--- blocks { 49, size = 20 }: the rods and the cubes beside them, with the parts `rods` and `cubes`.
function blocks(options)
    check_piece("blocks", options, "size")
    local size, tens, ones = options.size or 20, options[1] // 10, options[1] % 10
    local rods_width, cubes_width = tens * 1.6 * size, (ones + 4) // 5 * 1.5 * size
    local gap = tens > 0 and ones > 0 and 0.6 * size or 0
    local rods = rod_row(tens, size, 1.6 * size, -(cubes_width + gap) / 2)
    local cubes = cube_columns(ones, size, (rods_width + gap) / 2)
    return piece(options, { rods, cubes }, { rods = rods, cubes = cubes })
end

--- mat { 49, size = 20, tens_width = 300, ones_width = 220, height = 330 }
-- Parts: `rods`, `cubes`, the captions `tens_count` and `ones_count`, and `tens_side` and
-- `ones_side`, whose x is each side's middle. Without a number the mat is empty.
function mat(options)
    check_piece("mat", options, "size tens_width ones_width height")
    local number, size, height = options[1], options.size or 20, options.height or 330
    local tens_width, ones_width, gap = options.tens_width or 300, options.ones_width or 220, 16
    local function side(title, colour, width, x)
        return group {
            box { width = width, height = height, radius = 20, fill = lighter(colour, 0.88) },
            text { title, colour = colour, y = 30 - height / 2 },
            x = x,
        }
    end
    local tens_x, ones_x = -(ones_width + gap) / 2, (tens_width + gap) / 2
    local parts = {
        tens_side = side("Tens", colours.tens, tens_width, tens_x),
        ones_side = side("Ones", colours.ones_on_wash, ones_width, ones_x),
    }
    if number then
        local tens, ones = number // 10, number % 10
        parts.rods = rod_row(tens, size, math.min(2.5 * size, (tens_width - size) / math.max(1, tens)), tens_x)
        parts.cubes = cube_columns(ones, size, ones_x)
        parts.tens_count = text { counted(tens, "ten"), colour = colours.tens, x = tens_x, y = height / 2 - 32 }
        parts.ones_count = text { counted(ones, "one"), colour = colours.ones_on_wash, x = ones_x, y = height / 2 - 32 }
    end
    return piece(
        options,
        { parts.tens_side, parts.ones_side, parts.rods, parts.cubes, parts.tens_count, parts.ones_count },
        parts
    )
end
