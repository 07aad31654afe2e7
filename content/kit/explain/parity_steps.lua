-- The steps that the slide of the even numbers and that of the odd numbers have in common. Each
-- takes the spoken `opening` and `closing`, and a key `sentence`, besides its own keys.

local function check_step(what, options, own)
    check_keys(what, options, "sentence opening closing " .. own)
end

--- growing_pairs_step { first = 1 or 2, thing = "picture" }: the five numbers to 10. Each is the
-- one before with one more pair slipped under it.
function growing_pairs_step(options)
    check_step("growing_pairs_step", options, "first thing")
    local pitch, spacing, foot = 56, 204, 440
    local trays, numbers, beats, tops = {}, {}, {}, {}
    for place, number in ipairs(range(options.first, 10, 2)) do
        local x = stage.middle + spread(place, 5, spacing)
        local tower = pair_tower { number, thing = options.thing, pitch = pitch, x = x, y = foot }
        local badge = parity_badge { number, radius = 27, x = x, y = foot + 32 }
        trays[place] = box { width = 180, height = 356, radius = 22, fill = colours.tray, x = x, y = 328 }
        numbers[place] = { tower, badge }
        tops[place] = tower.rows[place]
        beats[place] = {
            place > 1 and beat {
                each(slice(tower.rows, 2), function(row)
                    return show(row, { from = { -spacing, row.y + pitch }, time = 0.6 })
                end),
                show(tower.rows[1], { delay = 0.5, time = 0.3 }),
                pause = 0,
            },
            beat { spoken_number(number), place > 1 and show(badge) or pulse(badge), pause = 0.15 },
        }
    end
    return step {
        sentence = options.sentence,
        trays,
        numbers,
        beat { options.opening },
        beats,
        beat { options.closing, pulse(tops, { stagger = 0.3 }) },
    }
end

--- hopping_twos_step { first = 1 or 2, hopper = "picture" }: along the number line to 20, from the
-- first number on. Each number landed on shows its pairs.
function hopping_twos_step(options)
    check_step("hopping_twos_step", options, "first hopper")
    local rule = number_line { last = 20, width = 980, x = stage.middle - 8, y = 446 }
    local hopper = picture { options.hopper, size = 72, mirrored = true, x = rule.x_of(options.first), y = 398 }
    local marks, beats = {}, {}
    for place, number in ipairs(range(options.first, 20, 2)) do
        local x, hops = rule.x_of(number), place > 1
        local badge = parity_badge { number, radius = 22, x = x, y = rule.y + 36 }
        local tower = pair_tower { number, pitch = 20, x = x, y = 348 }
        local arc = hops and rule.arc(number - 2, number, colours[parity_of(number)])
        marks[place] = { arc, badge, tower }
        beats[place] = {
            hops and beat { move(hopper, { x = x, hop = 30, time = 0.45 }), pause = 0 },
            beat { spoken_number(number), hops and show(marks[place], { how = "fade", time = 0.2 }), pause = 0 },
        }
    end
    return step {
        sentence = options.sentence,
        rule,
        marks,
        hopper,
        beat { options.opening, wiggle(hopper) },
        beats,
        beat { pause = 0.3 },
        beat { options.closing, wiggle(hopper) },
    }
end

--- last_digits_step { first = 1 or 2 }: the numbers to 30 in five columns, down each of which the
-- ones digit is the same.
function last_digits_step(options)
    check_step("last_digits_step", options, "first")
    local columns, beats, endings = {}, {}, {}
    for place, top in ipairs(range(options.first, 10, 2)) do
        local x = stage.middle + spread(place, 5, 196)
        local numerals = each({ top, top + 10, top + 20 }, function(number, row)
            local written = numeral { number, size = 60, on_wash = true, y = 124 + 74 * row }
            return with(written, { x = x + 22 - written.ones.x })
        end)
        local lit = highlight { width = 42, height = 224, radius = 14, x = x + 24, y = 271 }
        endings[place] = parity_badge { top % 10, radius = 44, x = x, y = 456 }
        columns[place] = {
            box { width = 164, height = 244, radius = 22, fill = colours.tray, x = x, y = 271 },
            lit,
            numerals,
            endings[place],
        }
        beats[place] = beat {
            ("%s %s."):format(place == 1 and "These end in" or "These in", number_name(top % 10)),
            show(lit, { how = "fade" }),
            show(endings[place], { from = { x + 22, 346 }, delay = 0.3, time = 0.6 }),
            pause = 0.25,
        }
    end
    return step {
        sentence = "Look at the {ones|ones digits}.",
        columns,
        beat { options.opening },
        beats,
        beat {
            options.closing,
            sentence = options.sentence,
            pulse(endings, { on = "end in", delay = 0.4, stagger = 0.5 }),
        },
    }
end

--- large_numbers_step { 36, 50, 74 }: the tens fade, and the ones decide.
function large_numbers_step(options)
    check_step("large_numbers_step", options, "")
    local cards, beats = {}, {}
    for place, number in ipairs(options) do
        local parity, ones = parity_of(number), number % 10
        local written = numeral { number, size = 96, on_wash = true, y = -112 }
        local lit = highlight { width = 62, height = 104, radius = 14, x = written.ones.x + 2, y = -114 }
        local rods = blocks { number - ones, size = 14, x = ones > 0 and -48 or 0, y = 26 }
        local cubes = pair_tower { ones, thing = cube { size = 18 }, pitch = 34, x = 11.2 * (number // 10) + 4, y = 98 }
        local tag = parity_tag { parity, size = 30, y = 138 }
        cards[place] = group {
            box { width = 330, height = 356, radius = 22, fill = colours.tray },
            { lit, written, rods, cubes, tag },
            x = stage.middle + spread(place, #options, 350),
            y = 328,
        }
        beats[place] = {
            beat {
                ("%s ends in %s."):format(capitalised(number_name(number)), number_name(ones)),
                show(lit, { on = "ends" }),
                move(rods, { opacity = 0.45, on = "ends" }),
                pulse(cubes.rows, { on = "ends", stagger = 0.2 }),
            },
            beat {
                ("%s, so %s is %s."):format(
                    ones > 0 and capitalised(number_name(ones)) .. " is " .. parity or "It has only tens",
                    number_name(number),
                    parity
                ),
                show(tag, { on = "so" }),
            },
        }
    end
    return step { sentence = options.sentence, cards, beat { options.opening }, beats, beat { options.closing } }
end
