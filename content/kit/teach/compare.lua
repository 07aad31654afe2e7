-- Comparing two numbers: the signs, blocks that show the difference, and a worked comparison.

--- How each sign is read.
sign_readings = { [">"] = "is greater than", ["<"] = "is less than", ["="] = "is equal to" }

--- The sign that belongs between two numbers.
function sign_between(left, right)
    return left > right and ">" or left < right and "<" or "="
end

--- comparison_sign { ">", size = 60, shut = false }
-- Two bars, `size` long. A `shut` sign has them together until the actions of `opening(options)`.
function comparison_sign(options)
    check_piece("comparison_sign", options, "size shut")
    local size, facing = options.size or 60, ({ [">"] = 1, ["<"] = -1, ["="] = 0 })[options[1]]
    local open = each({ -1, 1 }, function(side)
        return facing == 0 and { y = side * size * 0.2 } or { rotation = side * facing * 27 }
    end)
    -- A bar turns about the sign's point.
    local bars = each(open, function(pose)
        local bar = line {
            { -(1 + facing) * size / 2, 0 },
            { (1 - facing) * size / 2, 0 },
            stroke = colours.lesson,
            thickness = 4 + size / 10,
            x = facing * size * 0.45,
        }
        return options.shut and bar or with(bar, pose)
    end)
    local function opening(timing)
        return each(bars, function(bar, index)
            return move(bar, merged(open[index], { ease = "back" }, timing))
        end)
    end
    return piece(options, bars, { opening = opening })
end

--- cube_tower { 5, size = 20 } stands on y.
function cube_tower(options)
    check_piece("cube_tower", options, "size")
    local size = options.size or 20
    return piece(
        options,
        each(range(1, options[1]), function(index)
            return cube { size = size, y = (0.5 - index) * size }
        end)
    )
end

--- "tens" if the tens tell two numbers apart, and otherwise "ones".
function deciding_place(number, other)
    return number // 10 ~= other // 10 and "tens" or "ones"
end

--- compared_blocks { 32, beside = 27, size = 20 }: a number's blocks, marked in the deciding place.
-- Parts: `rods` and `cubes`; `matched`, the blocks of that place that both numbers have; and `marks`,
-- a patch behind each block that the other number lacks, or the outline of each that this one lacks.
function compared_blocks(options)
    check_piece("compared_blocks", options, "beside size")
    local number, other, size = options[1], options.beside, options.size or 20
    local by_tens = deciding_place(number, other) == "tens"
    local own, others = by_tens and number // 10 or number % 10, by_tens and other // 10 or other % 10
    local lacking = math.max(0, others - own)

    local full = blocks { number + lacking * (by_tens and 10 or 1), size = size }
    -- Rods are matched from the ones outward, so that those lacking leave no gap.
    local row = by_tens and each(full.rods, function(_, index)
        return full.rods[#full.rods + 1 - index]
    end) or full.cubes
    local height = by_tens and 10 * size or size
    local marks = each(slice(row, math.min(own, others) + 1), function(block)
        local place = { x = block.x, y = block.y, radius = size / 5 }
        if lacking > 0 then
            local outline = { width = size, height = height, stroke = colours.ink, thickness = 1.6, dashed = true }
            return box(merged(place, outline))
        end
        return box(merged(place, { width = 1.7 * size, height = height + 0.7 * size, fill = colours.accent }))
    end)

    local rods = by_tens and slice(row, 1, own) or full.rods
    local cubes = by_tens and full.cubes or slice(row, 1, own)
    return piece(
        options,
        { marks, rods, cubes },
        { rods = rods, cubes = cubes, matched = slice(row, 1, math.min(own, others)), marks = marks }
    )
end

local written_y = 462

--- One number of a worked comparison, on the left (-1) or the right (1).
local function side_of(number, other, side)
    local x = stage.middle + side * 256
    local shown = compared_blocks { number, beside = other, size = 22, x = x - 90, y = 281 }
    local function count(colour, words, y)
        return {
            text { words, size = 38, colour = colour, x = x + 136, y = y },
            patch = highlight { width = 164, height = 64, x = x + 136, y = y },
        }
    end
    return {
        tray = box { width = 480, height = 258, radius = 22, fill = colours.wash, x = x, y = 281 },
        blocks = shown,
        tens = count(colours.tens, counted(number // 10, "ten"), 243),
        ones = count(colours.ones_on_wash, counted(number % 10, "one"), 319),
        numeral = numeral { number, size = 88, x = x, y = written_y },
    }
end

--- worked_comparison { 32, 27, opening = "spoken", tens = line, ones = line, remark = "spoken", sign = true }
-- What a scene needs to compare two numbers by their blocks: the tens, then the ones if the tens are
-- the same, and then the statement, with its sign or else in words. A line is { "shown", say = "spoken" }.
function worked_comparison(options)
    check_keys("worked_comparison", options, "opening tens ones remark sign")
    local first, second = options[1], options[2]
    local left, right = side_of(first, second, -1), side_of(second, first, 1)
    local relation, deciding = sign_between(first, second), deciding_place(first, second)

    local function looking_at(place)
        local lists = place == "tens" and { left.blocks.rods, right.blocks.rods }
            or { left.blocks.cubes, right.blocks.cubes }
        local partners = place == deciding and { left.blocks.matched, right.blocks.matched } or lists
        return {
            beat {
                place == "tens" and "Look at the tens first." or "So look at the ones.",
                sentence = place == "tens" and "Look at the {tens|tens} first." or "Now look at the {ones|ones}.",
                place == "ones" and hide { left.tens.patch, right.tens.patch },
                show({ left[place].patch, right[place].patch }, { how = "fade" }),
                pulse({ left.numeral[place], right.numeral[place] }, { on = place, by = 1.25 }),
                each(partners, function(list)
                    return move(list, { hop = 12, time = 0.4, stagger = 0.35, on = place })
                end),
            },
            beat {
                options[place].say,
                sentence = options[place][1],
                place == deciding and show({ left.blocks.marks, right.blocks.marks }, { how = "fade" }),
            },
        }
    end

    -- "Less" comes with the signs.
    local reading = relation == "<" and not options.sign and "is smaller than" or sign_readings[relation]
    local middle = { x = stage.middle, y = written_y }
    local between = options.sign and comparison_sign(merged(middle, { relation, size = 68, shut = true }))
        or text(merged(middle, { reading, size = 42, colour = colours.lesson }))
    local reach = options.sign and 116 or 230
    local statement = ("%s %s %s."):format(capitalised(number_name(first)), reading, number_name(second))
    return {
        each({ left, right }, function(side)
            local patches = { side.tens.patch, deciding == "ones" and side.ones.patch }
            return { side.tray, side.blocks, patches, side.tens[1], side.ones[1], side.numeral }
        end),
        between,
        beat {
            options.opening,
            each({ left, right }, function(side, index)
                return show(
                    { side.blocks.rods, side.blocks.cubes },
                    { how = "drop", stagger = 0.07, delay = index - 1 }
                )
            end),
        },
        looking_at("tens"),
        deciding == "ones" and looking_at("ones"),
        options.remark and beat {
            options.remark,
            pulse((first % 10 > second % 10 and left or right).blocks.cubes, { by = 1.35, stagger = 0.2 }),
        },
        beat {
            options.sign
                    and (relation == "=" and "We write the equals sign." or "The sign opens to the greater number.")
                or nil,
            move(left.numeral, { x = stage.middle - reach }),
            move(right.numeral, { x = stage.middle + reach }),
            show(between, { how = "fade", delay = 0.5 }),
            options.sign and between.opening { delay = 0.5 },
            pause = 0.2,
        },
        beat {
            statement,
            sentence = ("%d {lesson|%s} %d."):format(first, reading, second),
            pulse({ left.numeral, between, right.numeral }, { by = 1.12, stagger = 0.7 }),
        },
    }
end

--- sign_example { onward = way_on.step, and what `worked_comparison` takes }
-- A sub-slide that finds the sign for two numbers.
function sign_example(options)
    local comparison = merged(options, { sign = true })
    comparison.onward = nil
    return slide {
        title = "Which sign?",
        of = 8,
        scene {
            sentence = ("Which sign goes between %d and %d?"):format(options[1], options[2]),
            worked_comparison(comparison),
            beat { options.onward or way_on.step },
        },
    }
end
