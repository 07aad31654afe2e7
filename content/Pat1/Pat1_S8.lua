-- The lesson's three ideas, once more.

local function reminder(index, caption, nodes)
    return group {
        box { width = 336, height = 288, radius = 22, fill = colours.white, stroke = lighter(colours.lesson, 0.6) },
        nodes,
        text { caption, size = 26, y = 104, width = 312, lines = 2 },
        x = stage.middle + spread(index, 3, 352),
        y = 294,
    }
end

local function ten_cubes()
    return each(range(0, 9), function(index)
        return cube { size = 18, x = -100 + index // 5 * 30, y = -36 - spread(index % 5 + 1, 5, 30) }
    end)
end
local joining, as_before, ten = ten_cubes(), ten_cubes(), rod { size = 18, x = 84, y = -36 }

local written = place_boxes { 34, size = 84, y = -18 }
local rods, cubes = blocks { 30, size = 14, x = -118, y = -26 }, blocks { 4, size = 14, x = 118, y = -40 }

local function worth_of_nine(number, worth, y)
    return group {
        numeral { number, size = 68, on_wash = true, x = -84 },
        icon { "forward", x = 0 },
        text { worth, size = 44, x = 92 },
        y = y,
    }
end
local worths = { worth_of_nine(49, "{ones|9}", -84), worth_of_nine(94, "{tens|90}", 6) }
local rings = {
    highlight { width = 46, height = 72, radius = 12, x = -64, y = -82 },
    highlight { width = 46, height = 72, radius = 12, x = -104, y = 8 },
}

local cards = {
    reminder(
        1,
        "{ones|10 ones} make {tens|1 ten}.",
        { as_before, icon { "forward", size = 44, y = -36 }, joining, ten }
    ),
    reminder(2, "{tens|Tens} on the left,\n{ones|ones} on the right.", { rods, cubes, written }),
    reminder(3, "Its place tells what\na digit is worth.", { rings, worths }),
}
local praise = owl_says { "Well done! You know tens and ones.", mark = "right", owl_size = 80, x = 565, y = 490 }

return slide {
    title = "What we learned",
    scene {
        sentence = "Three things to remember.",
        { cards, praise },
        beat { "Here is what we learned." },
        ten_joining {
            joining,
            ten,
            x = ten.x,
            y = ten.y,
            size = 18,
            gather = "Ten ones join.",
            joined = "They make one ten.",
        },
        beat { show(as_before, { how = "fade" }) },
        beat {
            "The left digit counts the tens. The right digit counts the ones.",
            pulse(written.tens),
            show(rods.rods, { how = "drop", on = "counts", stagger = 0.2 }),
            pulse(written.ones, { on = "right" }),
            show(cubes.cubes, { on = "digit counts the ones", stagger = 0.2 }),
        },
        beat { "In forty-nine, the nine is worth nine.", show(rings[1], { on = "the nine" }) },
        beat { "In ninety-four, it is worth ninety.", show(rings[2], { on = "it is" }) },
        beat { show(praise, { how = "rise" }), sound = effects.cheer },
        beat { "Well done! You know tens and ones.", wiggle(praise.owl) },
    },
}
