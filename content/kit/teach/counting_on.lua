-- Pieces that keep up with a count: words and numerals that turn over, and a ten that grows.

--- changing_text { numbers = { 58, 59, 60 }, words = function(number), size, colour, align }
-- Shows the words for the first number. Part: `turn_to(number, on)`, the actions that go on to that
-- number from the one listed before it. Words that stay the same stay still.
function changing_text(options)
    check_piece("changing_text", options, "numbers words size colour align")
    local texts, turns, shown_words = {}, {}, nil
    for _, number in ipairs(options.numbers) do
        local words = options.words(number)
        if words ~= shown_words then
            local old, new =
                texts[#texts], text { words, size = options.size, colour = options.colour, align = options.align }
            turns[number] = old and { old = old, new = new }
            texts[#texts + 1], shown_words = new, words
        end
    end
    local function turn_to(number, on)
        local turn = turns[number]
        return turn
                and {
                    hide(turn.old, { time = 0.08, on = on }),
                    show(turn.new, { how = "rise", time = 0.25, on = on }),
                }
            or {}
    end
    return piece(options, texts, { turn_to = turn_to })
end

--- number_readout { numbers = { 58, 59, 60 }, size = 140, name_size = 36 }
-- A numeral above its name, of which only the digits that change turn over.
-- Parts: `tens`, `ones`, `words`, and `turn_to(number, on)` as for `changing_text`.
function number_readout(options)
    check_piece("number_readout", options, "numbers size name_size")
    local numbers, size = options.numbers, options.size or 140
    local half_digit = text { 0, size = size }.width / 2
    local function digits(align, colour, words)
        return changing_text { numbers = numbers, size = size, align = align, colour = colour, words = words }
    end
    local tens = digits("right", colours.tens, function(number)
        return number >= 10 and number // 10 or " "
    end)
    local ones = digits("left", colours.ones, function(number)
        return number % 10
    end)
    local words =
        changing_text { numbers = numbers, words = number_name, size = options.name_size or 36, y = 0.72 * size }

    local function centring(number)
        return (#tostring(number) - 2) * half_digit
    end
    local written = group { tens, ones, x = centring(numbers[1]) }
    local shifts = {}
    for index = 2, #numbers do
        shifts[numbers[index]] = centring(numbers[index]) ~= centring(numbers[index - 1])
    end
    local function turn_to(number, on)
        return {
            tens.turn_to(number, on),
            ones.turn_to(number, on),
            words.turn_to(number, on),
            shifts[number] and move(written, { x = centring(number), time = 0.25, on = on }),
        }
    end
    return piece(options, { written, words }, { tens = tens, ones = ones, words = words, turn_to = turn_to })
end

--- rod_place { size = 20 }: the dashed outline in which a rod will stand.
function rod_place(options)
    check_piece("rod_place", options, "size")
    local size = options.size or 20
    return box(merged(placement(options), {
        width = size - 2,
        height = 10 * size - 2,
        radius = size / 7,
        fill = colours.white,
        stroke = lighter(colours.ink, 0.55),
        thickness = 1.5,
        dashed = true,
    }))
end

--- growing_ten { tens = 6, ones = 10, size = 20 }: rods, and beside them cubes stacked in the place
-- of the next rod. Parts: `rods`, `cubes` and, over a full stack, `new_rod`.
function growing_ten(options)
    check_piece("growing_ten", options, "tens ones size")
    local size, places = options.size or 20, options.tens + 1
    local stack_x = spread(places, places, 1.4 * size)
    local parts = {
        rods = each(range(1, options.tens), function(index)
            return rod { size = size, x = spread(index, places, 1.4 * size) }
        end),
        cubes = each(range(1, options.ones), function(index)
            return cube { size = size, x = stack_x, y = -spread(index, 10, size) }
        end),
        new_rod = options.ones == 10 and rod { size = size, x = stack_x } or nil,
    }
    return piece(options, { parts.rods, rod_place { size = size, x = stack_x }, parts.cubes, parts.new_rod }, parts)
end

--- A beat that says one number of a count, while the listed actions show it.
function counting_beat(number, ...)
    return beat { spoken_number(number), { ... }, pause = 0.1 }
end
