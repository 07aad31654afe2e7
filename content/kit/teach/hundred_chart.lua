-- The hundred chart, or some rows of it.

--- hundred_chart { first = 1, last = 100, cell_width = 60, cell_height = 35, size = 20, coloured }
-- With `coloured`, tens digits are blue and ones digits orange.
-- Parts: `numerals[n]`; `at(n)`, a cell's x and y in the parent's coordinates; and
-- `lit(n, colour)`, which makes a coloured cell with its numeral, to be placed in the parent.
function hundred_chart(options)
    check_piece("hundred_chart", options, "first last cell_width cell_height size coloured")
    local first, last = options.first or 1, options.last or 100
    local width, height, rows = options.cell_width or 60, options.cell_height or 35, (last - first) // 10 + 1
    local function offset(number)
        return spread((number - first) % 10 + 1, 10, width), spread((number - first) // 10 + 1, rows, height)
    end
    local function cell(paint)
        return box(merged(paint, { width = width - 3, height = height - 3, radius = height / 6, thickness = 1.5 }))
    end
    local function written(number, place)
        local words = options.coloured and coloured_digits(number) or number
        return text(merged(place, { words, size = options.size or 20, width = width }))
    end

    local cells, numerals = {}, {}
    for number = first, last do
        local x, y = offset(number)
        numerals[number] = written(number, { x = x, y = y })
        cells[#cells + 1] =
            { cell { x = x, y = y, fill = colours.white, stroke = lighter(colours.lesson, 0.6) }, numerals[number] }
    end

    local function at(number)
        local x, y = offset(number)
        return (options.x or 0) + x, (options.y or 0) + y
    end
    local function lit(number, colour)
        local x, y = at(number)
        local fill = colour or lighter(colours.accent, options.coloured and 0.7 or 0.2)
        return group { cell { fill = fill, stroke = darker(fill, 0.3) }, written(number, {}), x = x, y = y }
    end
    return piece(options, cells, { numerals = numerals, at = at, lit = lit })
end
