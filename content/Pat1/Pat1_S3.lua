-- The same two digits make another number when they change places.

local function boxes_of(number)
    return place_boxes { number, size = 160, x = 215, y = 305 }
end

local function mat_of(number)
    return mat { number, size = 21, tens_width = 440, ones_width = 200, x = 742, y = 325 }
end

local function name_of(number)
    return text { number_name(number), size = 38, x = 215, y = 440 }
end

--- Beats in which the blocks fly out of their digits onto the mat.
local function laying_out(number, written, laid_out)
    local function from(digit)
        return { written.x + digit.x - laid_out.x, written.y - laid_out.y }
    end
    local function line_for(count, place)
        return ("The %s is in the %ss place. It means %s."):format(number_name(count), place, counted(count, place))
    end
    return {
        beat {
            line_for(number // 10, "ten"),
            pulse(written.tens),
            show(laid_out.rods, { from = from(written.tens), on = "tens", time = 0.7, stagger = 0.22 }),
            show(laid_out.tens_count, { on = "means", delay = 0.4 }),
        },
        beat {
            line_for(number % 10, "one"),
            pulse(written.ones),
            show(laid_out.cubes, { from = from(written.ones), on = "ones", time = 0.7, stagger = 0.2 }),
            show(laid_out.ones_count, { on = "means", delay = 0.4 }),
        },
    }
end

local function before_the_swap()
    local written, laid_out = boxes_of(49), mat_of(49)
    return step {
        label = "start",
        frames = 1,
        sentence = "Let us build 49.",
        { written, name_of(49), laid_out },
        beat { "Let us build forty-nine." },
        laying_out(49, written, laid_out),
        beat { "What if the two digits swap places?", sentence = "49 is " .. coloured_tens_and_ones(49) .. "." },
    }
end

local function the_swap()
    local old, old_name, old_blocks = boxes_of(49), name_of(49), mat_of(49)
    local written, named, laid_out = boxes_of(94), name_of(94), mat_of(94)
    local new_digits = piece({ x = written.x, y = written.y }, { written.tens, written.ones })
    return step {
        label = "S1",
        frames = 10,
        sentence = "Swap the digits.",
        { old, new_digits, old_name, named, laid_out },
        group { old_blocks.rods, old_blocks.cubes, x = laid_out.x, y = laid_out.y },
        beat {
            "Watch the four and the nine swap places.",
            move(old.tens, { x = old.ones.x, hop = -70, time = 1.4, on = "swap" }),
            move(old.ones, { x = old.tens.x, hop = 70, time = 1.4, on = "swap" }),
            hide({ old_name, old_blocks.rods, old_blocks.cubes }, { on = "swap" }),
            pause = 0,
        },
        beat { show(new_digits, { how = "fade" }), hide({ old.tens, old.ones }, { time = 0.4 }), sound = effects.pop },
        laying_out(94, written, laid_out),
        beat {
            "Now the number is ninety-four.",
            sentence = "94 is " .. coloured_tens_and_ones(94) .. ".",
            show(named, { how = "rise", on = "ninety" }),
        },
    }
end

local function worth_of_the_nine()
    local earlier, swapped =
        place_boxes { 49, size = 112, x = 160, y = 240 }, place_boxes { 94, size = 112, x = 160, y = 430 }
    local cubes = each(range(1, 9), function(index)
        return cube { size = 15, x = 605 + spread(index, 9, 48), y = 222 }
    end)
    local function worth(words, place, x, y)
        return group {
            text { "The 9 is worth", size = 24, colour = colours[place], y = -42 },
            text { words, size = 76, colour = colours[place], y = 22 },
            x = x,
            y = y,
        }
    end
    local small, large = worth("9", "ones", 965, 222), worth("90", "tens", 245, 0)
    local row = rods_in_tens { 9, size = 15, pitch = 48, x = -115, y = 2 }
    local asking = hotspot {
        { row, large },
        beat { "Count the nine tens." },
        counting_in_tens(row),
        beat { "Now the nine is worth ninety. That is much more than nine!", show(large, { how = "rise" }) },
        beat { way_on.slide },
        question = "What is the 9 worth now?",
        symbol = "Symbol9a_8",
        button = "btn_shtan9",
        colour = colours.tens,
        width = 720,
        height = 200,
        x = 720,
        y = 406,
    }
    local function ring(written, digit)
        return box {
            width = 96,
            height = 116,
            stroke = colours.accent,
            thickness = 9,
            x = written.x + digit.x,
            y = written.y,
        }
    end
    local rings = { ring(earlier, earlier.ones), ring(swapped, swapped.tens) }
    local function pointer(place, y)
        return line { { 274, y }, { 342, y }, head = true, stroke = colours[place], thickness = 5 }
    end
    return step {
        label = "S2",
        frames = 20,
        sentence = "The place of a digit tells what it is worth.",
        box { width = 720, height = 132, radius = 22, fill = colours.white, stroke = colours.ones, x = 720, y = 222 },
        { earlier, swapped, rings, pointer("ones", earlier.y), pointer("tens", swapped.y), cubes, small, asking },
        beat {
            "In forty-nine, the nine counts ones. It is worth just nine.",
            show(rings[1], { on = "the nine" }),
            move(cubes, { hop = 14, time = 0.4, on = "counts", stagger = 0.12 }),
            show(small, { how = "rise", on = "worth" }),
        },
        beat { "In ninety-four, the nine counts tens.", show(rings[2], { on = "the nine" }) },
        beat { "What is it worth now? Tap the yellow card.", move(asking, { hop = 12, time = 0.5, on = "Tap" }) },
    }
end

return step_slide {
    title = "Swap the digits",
    steps = { before_the_swap(), the_swap(), worth_of_the_nine() },
    ends_with_task = true,
}
