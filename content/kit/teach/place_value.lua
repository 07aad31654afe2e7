-- Place value: making a ten, writing down what lies on a mat, and the boxes in which digits stand.

--- The beats in which ten cubes line up where `new_rod` stands and become it.
-- ten_joining { cubes, new_rod, x, y, size, gather = "spoken", joined = "spoken",
--               sentence = "shown from the gathering on" }
-- `x` and `y` are the rod's place in the cubes' own coordinates.
function ten_joining(options)
    check_keys("ten_joining", options, "x y size gather joined sentence")
    local cubes, new_rod = options[1], options[2]
    return {
        beat {
            options.gather,
            sentence = options.sentence,
            each(cubes, function(joining, index)
                local y = options.y - spread(index, 10, options.size)
                return move(joining, { x = options.x, y = y, rotation = 0, delay = 0.2 * index })
            end),
            pause = 0.2,
        },
        beat { show(new_rod, { how = "fade" }), sound = effects.pop, pause = 0 },
        beat { options.joined, hide(cubes, { time = 0 }), move(new_rod, { hop = 12, time = 0.5, delay = 0.1 }) },
    }
end

--- For a scene: the numeral and name of the number on a mat, and the beats that write them beside it.
function writing_down(number, laid_out)
    local tens, ones = number // 10, number % 10
    local written = numeral { number, x = 870, y = 290 }
    local named = text { number_name(number), size = 38, x = 870, y = 400 }
    return {
        written,
        named,
        beat { ("That is %s."):format(counted(tens, "ten")), show(laid_out.tens_count), show(written.tens) },
        beat {
            ones > 0 and ("And %s."):format(counted(ones, "one")) or "There are no ones, so we write a zero.",
            show(laid_out.ones_count),
            show(written.ones),
        },
        beat {
            ("%s make %s."):format(tens_and_ones(number), number_name(number)),
            sentence = ("%s make %d."):format(coloured_tens_and_ones(number), number),
            show(named, { how = "rise", on = "make" }),
            pulse(written, { on = "make", by = 1.12 }),
        },
    }
end

--- place_boxes { 49, size = 140 }: a numeral with each digit in the box of its place, `size` tall.
-- Parts: the digits `tens` (from 10 on) and `ones`, and their boxes `tens_box` and `ones_box`.
function place_boxes(options)
    check_piece("place_boxes", options, "size")
    local number, size = options[1], options.size or 140
    local width = 0.82 * size
    local parts = {}
    for index, place in ipairs { "tens", "ones" } do
        local colour, x = colours[place], spread(index, 2, width + 8)
        parts[place .. "_box"] = group {
            box { width = width, height = size, radius = size / 8, fill = colours.white, stroke = colour },
            text { capitalised(place), size = math.max(24, size / 6), colour = colour, y = -0.55 * size - 16 },
            x = x,
        }
        if place == "ones" or number >= 10 then
            local digit = place == "tens" and number // 10 or number % 10
            parts[place] = text { digit, size = 0.92 * size, colour = colour, x = x, y = -0.02 * size }
        end
    end
    return piece(options, { parts.tens_box, parts.ones_box, parts.tens, parts.ones }, parts)
end

--- rods_in_tens { 4, size = 14, pitch = 48 }: rods with 10, 20, 30, 40 written beneath them.
-- Parts: `rods`, and the `totals` under them.
function rods_in_tens(options)
    check_piece("rods_in_tens", options, "size pitch")
    local count, size, rods, totals = options[1], options.size, {}, {}
    for index = 1, count do
        local x = spread(index, count, options.pitch)
        rods[index] = rod { size = size, x = x, y = -16 }
        totals[index] = text { 10 * index, size = 24, colour = colours.tens, x = x, y = 5 * size + 4 }
    end
    return piece(options, { rods, totals }, { rods = rods, totals = totals })
end

--- The beats that count such rods aloud, writing each total as it is said.
function counting_in_tens(row)
    return each(row.rods, function(counted_rod, index)
        return beat {
            spoken_number(10 * index),
            move(counted_rod, { hop = 8, time = 0.4 }),
            show(row.totals[index]),
            pause = 0.1,
        }
    end)
end
