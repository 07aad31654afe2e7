-- Three numbers are built, and then sorted both ways.

local function meeting(numbers)
    local tens_counts = {}
    local built = each(numbers, function(number, column)
        local x = stage.middle + spread(column, #numbers, 356)
        local laid_out = mat { number, size = 16, tens_width = 144, ones_width = 144, height = 270, x = x, y = 297 }
        local written = numeral { number, size = 68, x = x, y = 470 }
        tens_counts[column] = laid_out.tens_count
        return {
            box { width = 328, height = 358, radius = 28, stroke = lighter(colours.lesson, 0.45), x = x, y = 329 },
            laid_out,
            written,
            beat {
                ("%s has %s."):format(capitalised(number_name(number)), tens_and_ones(number):gsub("^0", "no")),
                pulse(written),
                show({ laid_out.rods, laid_out.cubes }, { how = "drop", stagger = 0.12 }),
                show({ laid_out.tens_count, laid_out.ones_count }, { on = "has", stagger = 0.9 }),
            },
        }
    end)
    return {
        beat { "Here are three numbers. Let us build them." },
        built,
        beat {
            "They are all mixed up. The tens will help us to put them in order.",
            sentence = "The {tens|tens} help us put them in order.",
            pulse(tens_counts, { on = "The tens", by = 1.3, stagger = 0.5 }),
        },
    }
end

return step_slide {
    title = "Put numbers in order",
    buttons = { previous = "btn_prev", reload = false, next = "btn_next" },
    steps = {
        step { label = "l0", frames = { 1, 9 }, sentence = "Here are three numbers.", meeting { 18, 7, 25 } },
        step {
            label = "l1",
            frames = { 10, 30 },
            sentence = "Start with the {lesson|smallest}.",
            sorting_stairs {
                18,
                7,
                25,
                toward = "greatest",
                opening = "Let us build stairs that go up. Start with the smallest number.",
                reasons = {
                    {
                        "7 has {tens|no tens}. It goes first.",
                        say = "Seven has no tens. It is the smallest, so it goes first.",
                    },
                    { "18 has {tens|1 ten}. It goes next.", say = "Eighteen has one ten. It goes next." },
                    { "25 has {tens|2 tens}. It goes last.", say = "Twenty-five has two tens. It is the greatest." },
                },
            },
        },
        step {
            label = "l2",
            frames = { 31, 39 },
            sentence = "Now start with the {lesson|greatest}.",
            sorting_stairs {
                18,
                7,
                25,
                toward = "smallest",
                opening = "Now let us build stairs that go down. Start with the greatest number.",
                reasons = {
                    {
                        "25 has the most {tens|tens}. It goes first.",
                        say = "Twenty-five has the most tens, so it goes first.",
                    },
                    { "18 is greater than 7. It goes next.", say = "Eighteen is greater than seven. It goes next." },
                    { "7 is the smallest. It goes last.", say = "Seven is the smallest. This time, it goes last." },
                },
            },
        },
    },
}
