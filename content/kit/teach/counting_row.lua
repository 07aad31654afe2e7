-- Numbers that go on in equal steps, written in a row.

--- counting_row { first = 5, step = 5, count = 10, hidden = { 15, 25 }, y, x = the middle,
--                 pitch = 104, width = 74, height = 68, coloured }
-- With `coloured`, tens digits are blue and ones digits orange. The places of `hidden` numbers stay
-- empty, for a reveal sheet to fill.
-- Parts: `numbers`; `plates[n]`; `arrows[n]`, which leads to n; `x_of(n)`; and `gaps`, each with the
-- hidden `number` and its x, y, width and height.
function counting_row(options)
    check_keys("counting_row", options, "first step count hidden x y pitch width height coloured")
    local first, step, count, y = options.first, options.step, options.count, options.y
    local pitch, width, height = options.pitch or 104, options.width or 74, options.height or 68
    local numbers = range(first, first + (count - 1) * step, step)
    local function x_of(number)
        return (options.x or stage.middle) + spread((number - first) // step + 1, count, pitch)
    end
    local hidden = {}
    for _, number in ipairs(options.hidden or {}) do
        hidden[number] = true
    end

    local plates, arrows, gaps, listed = {}, {}, {}, {}
    for _, number in ipairs(numbers) do
        if number ~= first then
            arrows[number] = icon {
                "forward",
                size = 22,
                colour = colours.lesson,
                x = x_of(number) - pitch / 2,
                y = y,
            }
        end
        if hidden[number] then
            gaps[#gaps + 1] = { number = number, x = x_of(number), y = y, width = width, height = height }
        else
            plates[number] = group {
                box { width = width, height = height, radius = 13, fill = colours.white, stroke = colours.rule },
                text { options.coloured and coloured_digits(number) or number, size = 36, width = width },
                x = x_of(number),
                y = y,
            }
        end
        listed[#listed + 1] = { arrows[number], plates[number] }
    end
    return piece({}, listed, { numbers = numbers, plates = plates, arrows = arrows, x_of = x_of, gaps = gaps })
end

--- For a row that is written as it is counted: the actions that bring in `number`.
function write_in_row(row, number, timing)
    return show({ row.arrows[number], row.plates[number] }, timing)
end

--- Beats that read out the listed numbers of a row. What `with_each(number, index)` returns happens
-- along with each.
function count_aloud(numbers, with_each)
    return each(numbers, function(number, index)
        return beat { spoken_number(number), with_each(number, index), pause = 0.2 }
    end)
end
