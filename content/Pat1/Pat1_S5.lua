-- Reading blocks: count the rods in tens, count on in ones, then write the number.

local function reading(label, frame, number, opening)
    local tens = number // 10
    local laid_out = mat { number, x = 418, y = 325 }
    return step {
        label = label,
        frames = frame,
        sentence = "What number do the blocks show?",
        laid_out,
        beat { opening, show({ laid_out.rods, laid_out.cubes }, { how = "drop", stagger = 0.08 }) },
        each(laid_out.rods, function(counted_rod, index)
            return beat { spoken_number(10 * index), move(counted_rod, { hop = 14, time = 0.5 }), pause = 0.15 }
        end),
        each(laid_out.cubes, function(counted_cube, index)
            return beat { spoken_number(10 * tens + index), pulse(counted_cube, { by = 1.5 }), pause = 0.15 }
        end),
        writing_down(number, laid_out),
    }
end

return step_slide {
    title = "Read the blocks",
    steps = {
        reading("start", 1, 16, "What number do the blocks show? Start with the ten, and count on."),
        reading("S1", 10, 23, "Here are more blocks. Count the tens first."),
        reading("S2", 21, 30, "This time there are only rods. Count in tens."),
        reading("S3", 31, 38, "Count with me. First the tens, then the ones."),
        reading("S4", 41, 50, "Here is the last number. Can you count it with me?"),
    },
}
