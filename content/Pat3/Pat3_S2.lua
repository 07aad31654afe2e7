-- Reading the numbers from 51 to 100, ten to a step, while the blocks beside them keep count.

local card_edge = lighter(colours.lesson, 0.6)

local function card_place(index)
    return { x = 628 + (index - 1) // 5 * 306, y = 328 + spread((index - 1) % 5 + 1, 5, 70) }
end

--- With `child_first`, each number is shown, and the voice waits for the child to say it.
local function ten_numbers(tens, opening, closing, options)
    local child_first = options and options.child_first
    local first, last = 10 * tens + 1, 10 * tens + 10
    local stack = growing_ten { tens = tens, ones = 10, size = 26, x = 252, y = 306 }
    local caption = changing_text {
        numbers = range(first - 1, last),
        words = function(number)
            return number % 10 == 0 and ("{tens|%d tens}"):format(number // 10) or coloured_tens_and_ones(number)
        end,
        x = 252,
        y = 480,
    }
    local names = {}
    local cards = each(range(first, last), function(number, index)
        names[index] = text { number_name(number), size = 26, align = "left", x = -48 }
        return group(merged(card_place(index), {
            box { width = 294, height = 60, fill = colours.white, stroke = card_edge, thickness = 2 },
            text { coloured_digits(number), size = 40, x = -98 },
            names[index],
        }))
    end)
    local pointer = box(merged(card_place(1), { width = 296, height = 62, stroke = colours.lesson, thickness = 6 }))
    return step {
        sentence = ("Read from %d to %d."):format(first, last),
        box { width = 416, height = 296, radius = 20, fill = colours.wash, x = 252, y = 306 },
        stack,
        caption,
        cards,
        pointer,
        beat { opening, move(stack.rods, { hop = 12, time = 0.5, stagger = 0.1 }) },
        each(range(first, last), function(number, index)
            local showing = {
                index == 1 and show(pointer, { how = "fade" })
                    or move(pointer, merged(card_place(index), { time = 0.25 })),
                show(stack.cubes[index], { how = "drop" }),
                index == 10 and show(stack.new_rod, { how = "fade", delay = 0.6 }),
                caption.turn_to(number),
            }
            local naming = show(names[index], { how = "fade" })
            return child_first and { beat { showing, pause = time_to_say(number) }, counting_beat(number, naming) }
                or counting_beat(number, showing, naming)
        end),
        beat { closing, pulse(stack.new_rod, { by = 1.1 }), pulse(caption) },
    }
end

return step_slide {
    title = "Read the numbers",
    symbol = "Symbol1_1",
    steps = {
        ten_numbers(5, "Start with five tens. Say the tens first, then the ones.", "The last cube made a new ten."),
        ten_numbers(6, "Now we have six tens. Read the sixties with me.", "After the sixties comes seventy."),
        ten_numbers(7, "Seven tens. Listen to the ones. They go from one to nine again.", "That is eight full tens."),
        ten_numbers(
            8,
            "Here are the eighties. Can you say each number before I do?",
            "Ninety is nine tens.",
            { child_first = true }
        ),
        ten_numbers(
            9,
            "Nine tens. We are nearly at one hundred!",
            "Ten tens. You have read all the way to one hundred!"
        ),
    },
}
