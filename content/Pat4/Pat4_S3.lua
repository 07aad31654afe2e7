-- A ten always pairs up, so the ones alone decide whether a number is even or odd.

local size, middle_y, written_x = 56, 330, 985
local cube_size = 44

local function laid_out_mat()
    return mat { tens_width = 436, ones_width = 356, height = 350, x = 452, y = middle_y }
end

local function ten_cube(side)
    return box {
        width = side,
        radius = side / 7,
        fill = colours.tens_block,
        stroke = colours.tens,
        thickness = side / 12,
    }
end

local function caption(words, x)
    return text { words, x = x, y = middle_y + 146 }
end

local function tag_for(number)
    return parity_tag { parity_of(number), size = 40, x = written_x, y = middle_y + 84 }
end

--- A rod and some cubes, as on any mat, which come apart into pairs.
local function teen(options)
    local number, ones, small = options[1], options[1] % 10, 23
    local sides = laid_out_mat()
    local tens_x, ones_x = sides.x + sides.tens_side.x, sides.x + sides.ones_side.x
    local ten = picture_pairs {
        ten_cube(cube_size),
        count = 10,
        size = size,
        start = function(index)
            return { y = spread(index, 10, small), scale = small / cube_size }
        end,
        x = tens_x,
        y = middle_y,
    }
    local loose = picture_pairs {
        cube { size = cube_size },
        count = ones,
        size = size,
        start = function(index)
            local x = spread((index + 4) // 5, (ones + 4) // 5, 1.5 * small)
            return { x = x, y = (4.5 - (index - 1) % 5 * 1.5) * small, scale = small / cube_size }
        end,
        x = ones_x,
        y = middle_y,
    }
    local written, tag = numeral { number, x = written_x, y = middle_y - 40 }, tag_for(number)
    local tens_caption, ones_caption = caption("none left over", tens_x), caption(options.caption, ones_x)
    return step {
        label = options.label,
        frames = options.frames,
        sentence = ("Is %d even or odd?"):format(number),
        sides,
        ten,
        loose,
        written,
        tag,
        tens_caption,
        ones_caption,
        beat {
            ("Is %s even, or odd? It has %s."):format(number_name(number), tens_and_ones(number)),
            pulse(written.tens, { on = "1 ten" }),
            pulse(written.ones, { on = ones .. " ones" }),
        },
        beat {
            options.about_ten,
            sentence = "A {tens|ten} always pairs up.",
            ten.pair_up(0.4),
            show(tens_caption, { how = "rise", delay = 2.4 }),
        },
        beat { "Now pair up the ones.", loose.pair_up(0.5) },
        beat {
            options.about_ones,
            show(ones_caption, { how = "rise" }),
            loose.left_over and { show(loose.lone_loop, { how = "fade" }), wiggle(loose.left_over, { on = "left" }) },
        },
        beat {
            ("So %s is %s."):format(number_name(number), parity_of(number)),
            sentence = options.conclusion .. " " .. parity_sentence(number),
            show(tag, { on = "is" }),
        },
    }
end

local function only_the_ones()
    local sides = laid_out_mat()
    local tens_x, ones_x, foot = sides.x + sides.tens_side.x, sides.x + sides.ones_side.x, middle_y + 150
    local tens = each(range(1, 3), function(index)
        return pair_tower { 10, thing = ten_cube(32), pitch = 52, x = tens_x + spread(index, 3, 132), y = foot }
    end)
    local ones = pair_tower { 5, thing = cube { size = 32 }, pitch = 52, x = ones_x, y = foot }
    local written = {}
    for _, number in ipairs { 14, 24, 34, 35 } do
        written[number] = numeral { number, on_wash = number == 35, x = written_x, y = middle_y - 40 }
    end
    local lit = highlight { width = 86, height = 150, x = written_x + written[35].ones.x + 2, y = middle_y - 42 }
    local even, odd = tag_for(14), tag_for(35)
    local function becomes(before, after, on)
        return {
            hide(written[before], { time = 0.15, on = on }),
            show(written[after], { how = "fade", delay = 0.15, on = on }),
        }
    end
    return step {
        label = "sl3",
        frames = { 89, 122 },
        sentence = "More {tens|tens}? It is still {even|even}.",
        sides,
        tens,
        ones,
        lit,
        { written[14], written[24], written[34], written[35] },
        even,
        odd,
        beat { "Fourteen is even. Let us add a ten." },
        beat {
            "Twenty-four. The new ten pairs up, so it is still even.",
            show(tens[2], { how = "drop" }),
            becomes(14, 24),
            pulse(even, { on = "still" }),
        },
        beat {
            "Thirty-four. Still even.",
            show(tens[3], { how = "drop" }),
            becomes(24, 34),
            pulse(even, { on = "Still" }),
        },
        beat {
            "Now add just one cube.",
            sentence = "Add just {ones|1 cube}.",
            show(ones.rows[3], { how = "drop", on = "one" }),
            hide(even, { on = "one" }),
            becomes(34, 35, "one"),
        },
        beat {
            "Thirty-five. One is left over, so it is odd.",
            sentence = "{ones|1 more cube} makes it {odd|odd}.",
            wiggle(ones.rows[3], { on = "One" }),
            show(odd, { on = "odd" }),
        },
        beat {
            "Tens always pair up. So you only need to look at the ones digit.",
            sentence = "Only the {ones|ones digit} matters.",
            move(tens, { opacity = 0.4 }),
            show(lit, { on = "look" }),
            pulse(written[35].ones, { on = "ones digit" }),
        },
    }
end

return step_slide {
    title = "Look at the ones",
    steps = {
        teen {
            14,
            label = "sl1",
            frames = { 1, 31 },
            about_ten = "The ten makes five pairs. A ten always pairs up.",
            about_ones = "Four ones make two pairs. None is left over.",
            caption = "none left over",
            conclusion = "The {tens|ten} pairs up, and so do the {ones|ones}.",
        },
        teen {
            17,
            label = "sl2",
            frames = { 32, 88 },
            about_ten = "The ten pairs up, just as before.",
            about_ones = "Seven ones make three pairs, and one is left over.",
            caption = "{odd|one left over}",
            conclusion = "{ones|1 cube} is left over.",
        },
        only_the_ones(),
    },
}
