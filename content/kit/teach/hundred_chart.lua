-- The hundred chart, or some rows of it.

--- hundred_chart { first = 1, last = 100, cell_width = 60, cell_height = 35, size = 20, coloured }
-- With `coloured`, tens digits are blue and ones digits orange. With `written_to`, the cells after
-- that number are empty, and so are those of the numbers listed in `blank`.
-- Parts: `numerals[n]`; `cell_width` and `cell_height`; `at(n)`, a cell's x and y in the parent's
-- coordinates; and `lit(n, colour)`, which makes a coloured cell with its numeral, to be placed there.
function hundred_chart(options)
    check_piece("hundred_chart", options, "first last cell_width cell_height size coloured written_to blank")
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

    local cells, numerals, blank = {}, {}, {}
    for _, number in ipairs(options.blank or {}) do
        blank[number] = true
    end
    for number = first, last do
        local x, y = offset(number)
        local filled = number <= (options.written_to or last) and not blank[number]
        numerals[number] = filled and written(number, { x = x, y = y }) or nil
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
    return piece(options, cells, { numerals = numerals, at = at, lit = lit, cell_width = width, cell_height = height })
end

--- chart_frame { chart, first number, last number = the first, colour = the lesson's }
-- An outline around the cells of a `hundred_chart` from one corner to the other, to be placed in
-- the chart's parent. Part: `go_to(number, options)`, the action that slides its first corner there.
function chart_frame(options)
    check_keys("chart_frame", options, "colour")
    local chart = options[1]
    local left, top = chart.at(options[2])
    local right, bottom = chart.at(options[3] or options[2])
    local frame = box {
        width = right - left + chart.cell_width,
        height = bottom - top + chart.cell_height,
        radius = chart.cell_height / 5,
        stroke = options.colour or colours.lesson,
        thickness = chart.cell_height / 11,
        x = (left + right) / 2,
        y = (top + bottom) / 2,
    }
    function frame.go_to(number, timing)
        local x, y = chart.at(number)
        return move(frame, merged({ x = frame.x + x - left, y = frame.y + y - top, time = 0.3 }, timing or {}))
    end
    return frame
end

--- chart_scrap { 37, 46, 47, 48, 57, around = 47, lit = { 47 }, cell_width = 60, cell_height = 60 }
-- Some cells cut out of the chart, with the cell `around` in the middle.
function chart_scrap(options)
    check_piece("chart_scrap", options, "around lit cell_width cell_height")
    local chart = hundred_chart {
        written_to = 0,
        cell_width = options.cell_width or 60,
        cell_height = options.cell_height or 60,
        size = 26,
    }
    local fills = {}
    for _, number in ipairs(options.lit) do
        fills[number] = colours.accent
    end
    local cells = each(options, function(number)
        return chart.lit(number, fills[number] or colours.white)
    end)
    local x, y = chart.at(options.around)
    return piece(options, { group { cells, x = -x, y = -y } })
end
