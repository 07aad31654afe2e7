-- One hand has five fingers; five children raise their hands, and we count in fives to 50.

local row = counting_row { first = 5, step = 5, count = 10, y = 446, coloured = true }
local desk_top = 384

local big_hand = picture { "hand-with-fingers-splayed-medium", size = 280, x = stage.middle, y = 350 }
local finger_tips = { { -120, -102 }, { -66, -138 }, { 0, -156 }, { 64, -136 }, { 134, -36 } }
local finger_numbers = each(finger_tips, function(tip, index)
    return number_badge { index, radius = 24, x = big_hand.x + tip[1], y = big_hand.y + tip[2] }
end)

local pupils = {
    { "girl", "medium", "#D3BCFA" },
    { "boy", "light", "#1F9A94" },
    { "girl", "dark", "#FFD966" },
    { "boy", "medium-light", "#7A5BD0" },
    { "child", "medium-dark", "#A9DF8E" },
}
local hands = {}
local children = each(pupils, function(pupil, index)
    local who, skin, shirt = table.unpack(pupil)
    for side = 1, 2 do
        local x = row.x_of(5 * (#hands + 1))
        hands[#hands + 1] =
            picture { "hand-with-fingers-splayed-" .. skin, size = 96, mirrored = side == 2, x = x, y = 334 }
    end
    return group {
        path { "M-66 0V-70Q-66 -122 0 -122T66 -70V0z", bounds = { -66, -122, 66, 0 }, fill = shirt },
        picture { who .. "-" .. skin, size = 128, y = -166 },
        x = row.x_of(10 * index) - 52,
        y = desk_top,
    }
end)
local desk = ground(desk_top, colours.wash)

local function plates_from(first)
    return each(range(first, 50, 10), function(number)
        return row.plates[number]
    end)
end

return slide {
    title = "Count in fives",
    of = 6,
    scene {
        sentence = "One hand has 5 fingers.",
        children,
        desk,
        hands,
        big_hand,
        finger_numbers,
        row,
        beat { "Hold up one hand, and count your fingers." },
        count_aloud(range(1, 5), function(finger)
            return show(finger_numbers[finger])
        end),
        beat { hide { big_hand, finger_numbers }, pause = 0 },
        beat {
            "Each hand is five more. So we can count in fives.",
            sentence = "Each hand is 5 more.",
            show(desk, { how = "fade" }),
            show(children, { how = "fade", stagger = 0.2, delay = 0.2 }),
        },
        count_aloud(row.numbers, function(number, index)
            return { show(hands[index], { how = "rise" }), write_in_row(row, number) }
        end),
        beat { "Ten hands have fifty fingers!", sentence = "10 hands have 50 fingers.", wiggle(hands) },
        beat {
            "Look at the ones. Every number ends in five, or it ends in zero.",
            sentence = "The ones go {ones|5, 0, 5, 0}, again and again.",
            pulse(plates_from(5), { on = "five", time = 0.9 }),
            pulse(plates_from(10), { on = "zero", time = 0.9 }),
        },
        beat { way_on.step },
    },
}
