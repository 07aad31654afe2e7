-- Tens to 100. Each pile has one rod more than the pile before.

local row = counting_row { first = 10, step = 10, count = 10, hidden = { 20, 40, 50, 70, 100 }, y = 408 }

local top_rods, steps = {}, {}
local piles = each(row.numbers, function(number, tens)
    local x = row.x_of(number)
    local rods = each(range(1, tens), function(level)
        return rod { size = 9, rotation = 90, x = x, y = 372 - 20 * level }
    end)
    top_rods[tens] = rods[tens]
    if tens > 1 then
        local from = row.x_of(number - 10)
        steps[tens - 1] = group {
            line { { from + 8, 452 }, { x - 8, 452 }, bend = -16, head = true, stroke = colours.tens, thickness = 3 },
            text { "+10", size = 24, colour = colours.tens, x = (from + x) / 2, y = 490 },
        }
    end
    return {
        box {
            width = 100,
            height = 20 * tens + 4,
            radius = 8,
            fill = lighter(colours.tens, 0.88),
            x = x,
            y = 362 - 10 * tens,
        },
        rods,
    }
end)

return reveal_sheet {
    title = "Count in tens",
    sentence = "Count in tens. Say the number, then tap to check.",
    of = 6,
    rows = { row },
    piles,
    steps,
    beat { "Let us count in tens. Each blue rod is one ten.", pulse(top_rods[1], { on = "blue" }) },
    beat {
        "Every pile has one more ten than the pile before.",
        move(slice(top_rods, 2), { hop = 22, time = 0.5, stagger = 0.35 }),
        show(steps, { how = "fade", stagger = 0.35 }),
    },
    beat {
        "We start at ten. What is ten more?",
        pulse(row.plates[10], { on = "ten" }),
        move(top_rods[2], { hop = 22, on = "ten more" }),
    },
}
