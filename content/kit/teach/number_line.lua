-- A number line.

--- number_line { first = 0, last = 20, width = 960, every = 1, size = 24 }
-- Every whole number has a tick, and each `every`-th one its numeral below it.
-- Parts: `numerals[n]`; `x_of(n)`, in the parent's coordinates; and `arc(from, to, colour)`, which
-- makes an arrow over the line, to be placed in the parent.
function number_line(options)
    check_piece("number_line", options, "first last width every size")
    local first, last, width = options.first or 0, options.last, options.width or 960
    local function along(number)
        return width * ((number - first) / (last - first) - 0.5)
    end

    local strokes, numerals, listed = { ("M%g 0H%g"):format(-width / 2 - 16, width / 2 + 26) }, {}, {}
    for number = first, last do
        local named = number % (options.every or 1) == 0
        strokes[#strokes + 1] = ("M%g %gv%g"):format(along(number), named and -11 or -6, named and 22 or 12)
        if named then
            numerals[number] = text { number, size = options.size or 24, x = along(number), y = 34 }
            listed[#listed + 1] = numerals[number]
        end
    end
    strokes[#strokes + 1] = ("M%g -8l10 8l-10 8"):format(width / 2 + 16)

    local function x_of(number)
        return (options.x or 0) + along(number)
    end
    local function arc(from, to, colour)
        local y, span = (options.y or 0) - 16, x_of(to) - x_of(from)
        return line {
            { x_of(from), y },
            { x_of(to), y },
            bend = math.max(-56, math.min(56, span * 0.36)),
            head = true,
            stroke = colour or colours.lesson,
        }
    end
    local rule =
        path { table.concat(strokes), bounds = { -width / 2 - 16, -11, width / 2 + 26, 11 }, stroke = colours.ink }
    return piece(options, { rule, listed }, { numerals = numerals, x_of = x_of, arc = arc })
end
