-- Reading blocks: count the rods in tens, count on in ones, then write the number.

local function reading(label, frame, number, opening)
    local tens, ones = number // 10, number % 10
    local laid_out = mat { number, x = 418, y = 325 }
    local written = numeral { number, x = 870, y = 290 }
    local named = text { number_name(number), size = 38, x = 870, y = 400 }
    return step {
        label = label,
        frames = frame,
        sentence = "What number do the blocks show?",
        laid_out,
        written,
        named,
        beat { opening, show({ laid_out.rods, laid_out.cubes }, { how = "drop", stagger = 0.08 }) },
        each(laid_out.rods, function(counted_rod, index)
            return beat { spoken_number(10 * index), move(counted_rod, { hop = 14, time = 0.5 }), pause = 0.15 }
        end),
        each(laid_out.cubes, function(counted_cube, index)
            return beat { spoken_number(10 * tens + index), pulse(counted_cube, { by = 1.5 }), pause = 0.15 }
        end),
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

return step_slide {
    title = "Read the blocks",
    steps = {
        reading("start", 1, 16, "What number do the blocks show? Start with the ten, and count on."),
        reading("S1", 10, 23, "Here are more blocks. Count the tens first."),
        reading("S2", 21, 30, "This time there are only rods. Count in tens."),
        reading("S3", 31, 38, "Count with me. First the tens, then the ones."),
        reading("S4", 41, 50, "Here is the last one. Can you count it with me?"),
    },
}
