-- The frog hops in twos to 20, and each landing is written down.

local row = counting_row { first = 2, step = 2, count = 10, y = 446, coloured = true }
local pond = frog_pond { last = 20, landings = row.numbers, y = 296 }
local skipped = disc { radius = 21, stroke = colours.lesson, dashed = true, x = pond.x_of(1), y = 337 }

local function landing(number)
    return { pond.hop_to(number, { time = 0.5 }), write_in_row(row, number, { delay = 0.4 }) }
end

local function plate_of(number)
    return row.plates[number]
end

return slide {
    title = "Count in twos",
    of = 6,
    scene {
        sentence = "The frog hops in twos.",
        ground(370),
        pond,
        skipped,
        row,
        beat { "The frog hops in twos. It starts on zero.", wiggle(pond.frog, { by = 6 }) },
        beat {
            "It jumps over one, and lands on two.",
            show(skipped, { on = "over" }),
            pond.hop_to(2, { on = "over", time = 1.4 }),
            write_in_row(row, 2, { on = "two" }),
        },
        beat { "Count with me.", sentence = "Each hop is 2 more.", hide(skipped) },
        count_aloud({ 4, 6 }, landing),
        beat { "Where will it land next?", wiggle(pond.frog, { by = 6 }), pause = 1.2 },
        count_aloud(range(8, 20, 2), landing),
        beat {
            "Each number is two more than the one before.",
            move(pond.frog, { hop = 40 }),
            move(each(row.numbers, plate_of), { hop = 10, time = 0.4, stagger = 0.2 }),
        },
        beat { "Look at the ones.", sentence = "The ones go {ones|2, 4, 6, 8, 0}, again and again." },
        each({ "Two.", "Four.", "Six.", "Eight.", "Zero." }, function(digit, index)
            return beat { digit, pulse { plate_of(2 * index), plate_of(2 * index + 10) }, pause = 0.1 }
        end),
        beat { "Then they start again. That is a pattern!" },
        beat { way_on.step },
    },
}
