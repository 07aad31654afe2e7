-- Four ways to tell which number is greater, and then the signs that write it down.

local function matching_apples()
    local function column_x(column)
        return 340 + 110 * column
    end
    local function row(animal, fruit, count, y)
        local basket = apple_basket { fruit, count = count, size = 44, x = 270, y = y + 18 }
        local from_the_top = each(range(count, 1, -1), function(index)
            return basket.apples[index]
        end)
        return {
            with(animal, { x = 112, y = y + 8 }),
            basket,
            lining_up = each(from_the_top, function(apple, index)
                return move(apple, { x = column_x(index), y = y, scale = 1.9, hop = 36, delay = 0.55 * index - 0.3 })
            end),
            apples = from_the_top,
            written = numeral { count, size = 110, on_wash = true, x = 1020, y = y },
        }
    end
    local rabbit = row(picture { "rabbit", size = 116, mirrored = true }, "green-apple", 3, 236)
    local bear = row(picture { "teddy-bear", size = 124 }, "red-apple", 5, 418)
    local links = each(range(1, 3), function(column)
        return line { { 0, -40 }, { 0, 40 }, stroke = colours.lesson, thickness = 7, x = column_x(column), y = 329 }
    end)
    local spare = group {
        highlight { width = 218, height = 116, y = 418 },
        text { "2 more", size = 30, y = 326 },
        x = column_x(4.5),
    }
    return step {
        label = "sl1",
        frames = { 1, 129 },
        sentence = "Who has more apples?",
        each({ 236, 418 }, function(y)
            return box { width = 698, height = 132, radius = 24, fill = colours.wash, x = 735, y = y }
        end),
        links,
        spare,
        rabbit,
        bear,
        rabbit.written,
        bear.written,
        beat { "Who has more? Rabbit has three apples.", rabbit.lining_up, show(rabbit.written, { on = "apples" }) },
        beat { "Bear has five apples.", bear.lining_up, show(bear.written, { delay = 3 }) },
        beat { "Match them, one to one.", sentence = "Match them, one to one.", show(links, { stagger = 0.6 }) },
        beat {
            "Two red apples have no partner. Bear has more.",
            show(spare, { how = "fade" }),
            wiggle(slice(bear.apples, 4)),
        },
        beat {
            "We say, five is greater than three.",
            sentence = "5 is {lesson|greater} than 3.",
            pulse(bear.written, { on = "five", by = 1.35 }),
        },
        beat {
            "And three is smaller than five.",
            sentence = "5 is {lesson|greater} than 3, and 3 is {lesson|smaller} than 5.",
            pulse(rabbit.written, { on = "three", by = 1.35 }),
        },
    }
end

local function along_the_line()
    local ruler = number_line { last = 9, width = 900, size = 32, x = stage.middle, y = 400 }
    local towers = each(range(1, 9), function(number)
        return cube_tower { number, size = 25, x = ruler.x_of(number), y = 382 }
    end)
    local function patch(number)
        local height = 25 * number + 92
        return highlight { width = 64, height = height, x = ruler.x_of(number), y = 460 - height / 2 }
    end
    local three, five = patch(3), patch(5)
    local frog = picture { "frog", size = 60, x = ruler.x_of(3), y = 262 }
    local greater = way_arrow { "greater", x = 800, y = 488 }
    local smaller = way_arrow { "smaller", x = 330, y = 488 }
    return step {
        label = "sl2",
        frames = { 130, 340 },
        sentence = "Numbers grow along the number line.",
        three,
        five,
        ruler,
        towers,
        frog,
        greater,
        smaller,
        beat {
            "This is a number line. Each step to the right is one more.",
            show(towers, { how = "drop", stagger = 0.45 }),
        },
        beat { "The frog is on three.", show(three, { how = "fade" }), show(frog) },
        beat {
            "It hops to the right. Four. Five.",
            move(frog, { x = ruler.x_of(4), y = 252, hop = 40, on = "right" }),
            move(frog, { x = ruler.x_of(5), y = 212, hop = 40, on = "Four" }),
            show(five, { how = "fade", on = "Five" }),
        },
        beat {
            "Five is further right, so five is greater than three.",
            sentence = "Further right is {lesson|greater}.",
            show(greater, { from = { 680, greater.y }, time = 0.9 }),
            pulse(ruler.numerals[5], { by = 1.4 }),
        },
        beat {
            "Three is further left, so three is smaller.",
            sentence = "Further left is {lesson|smaller}. Further right is {lesson|greater}.",
            show(smaller, { from = { 450, smaller.y }, time = 0.9 }),
            pulse(ruler.numerals[3], { by = 1.4 }),
        },
    }
end

--- A card on which a sign opens between two towers, and is then written between their numbers.
local function sign_card(column, left, right, explanation, reading)
    local relation = sign_between(left, right)
    local large = comparison_sign { relation, size = 120, shut = true, y = -72 }
    local small = comparison_sign { relation, size = 44, y = 76 }
    local words = text { sign_readings[relation], size = 30, colour = darker(colours.lesson, 0.1), y = 142 }
    local numerals = {
        numeral { left, size = 76, on_wash = true, x = -106, y = 76 },
        numeral { right, size = 76, on_wash = true, x = 106, y = 76 },
    }
    local whole = group {
        box { width = 332, height = 350, radius = 22, fill = colours.wash },
        cube_tower { left, size = 34, x = -106, y = 17 * left - 72 },
        cube_tower { right, size = 34, x = 106, y = 17 * right - 72 },
        large,
        numerals,
        small,
        words,
        x = stage.middle + spread(column, 3, 352),
        y = 329,
    }
    return {
        whole,
        -- It opens as it appears, since a shut sign would be read as a minus.
        beat { explanation, show(large, { how = "fade", time = 0.6 }), large.opening { time = 1.6 } },
        beat {
            reading,
            show(small, { from = { 0, large.y }, time = 0.6 }),
            show(words, { how = "rise", delay = 0.5 }),
        },
    }
end

return step_slide {
    title = "Which is greater?",
    panels = {
        info_panel {
            kind = "goals",
            symbol = "LO_mov_8",
            open = -166,
            paged_symbol = "Text_movcopy2_17",
            pages = {
                {
                    "I can match things one to one to see who has more.",
                    "I can find the greater number on a number line.",
                    "I can compare the {tens|tens} first, and then the {ones|ones}.",
                    figure = { blocks { 32, size = 13, x = -62 }, blocks { 27, size = 13, x = 62 } },
                },
                {
                    "I can read the three signs that compare numbers.",
                    "I can open the sign toward the greater number.",
                    "I can say why one number is greater than another.",
                    figure = each({ ">", "<", "=" }, function(relation, column)
                        return comparison_sign { relation, size = 52, x = spread(column, 3, 84) }
                    end),
                },
            },
        },
    },
    steps = {
        matching_apples(),
        along_the_line(),
        step {
            label = "sl3",
            frames = { 344, 483 },
            sentence = "Which is greater, 32 or 27?",
            worked_comparison {
                32,
                27,
                opening = "Which is greater, thirty-two, or twenty-seven?",
                tens = { "{tens|3 tens} are more than {tens|2 tens}.", say = "Three tens are more than two tens." },
                remark = "Twenty-seven has more ones. But seven ones do not even make one ten.",
            },
        },
        step {
            label = "sl4",
            frames = { 484, 490 },
            sentence = "Which is smaller, 34 or 38?",
            worked_comparison {
                34,
                38,
                opening = "Which is smaller, thirty-four, or thirty-eight?",
                tens = { "The {tens|tens} are the same.", say = "Both have three tens. The tens are the same." },
                ones = { "{ones|4 ones} are fewer than {ones|8 ones}.", say = "Four ones are fewer than eight ones." },
            },
        },
        step {
            label = "sl5",
            frames = { 491, 520 },
            sentence = "A sign shows which number is greater.",
            beat { "We can write it with a sign." },
            sign_card(1, 5, 2, "The sign opens wide, next to the greater number.", "Five is greater than two."),
            sign_card(
                2,
                2,
                5,
                "Swap the numbers, and the sign turns round.",
                "Two is less than five. Less means smaller."
            ),
            sign_card(3, 4, 4, "When both are the same, we use the equals sign.", "Four is equal to four."),
            beat {
                "Remember. The open side faces the greater number.",
                sentence = "The open side faces the {lesson|greater} number.",
            },
        },
    },
}
