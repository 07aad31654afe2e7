-- The parity sort: thirty tiles between a tank for the even numbers and a tank for the odd.

local game_frame = 5
local numbers = {
    { 39, 45, 27, 22, 31, 40 },
    { 25, 48, 32, 37, 42, 47 },
    { 26, 35, 29, 50, 41, 49 },
    { 38, 46, 21, 43, 23, 28 },
    { 36, 33, 44, 24, 30, 34 },
}
local tanks = {
    { parity = "even", colour = colours.even, x = 161 },
    { parity = "odd", colour = colours.odd, x = 969 },
}

local function number_tile(words, place)
    return tile(merged(place, { words, width = 66, height = 60, size = 32 }))
end

local function tank_area(tank, index)
    return clip {
        box { width = 250, height = 366, radius = 22, fill = "#DDF1FF", stroke = lighter(tank.colour, 0.25) },
        text { capitalised(tank.parity), size = 30, colour = darker(tank.colour, 0.08), y = -152 },
        name = "drop_" .. index,
        x = tank.x,
        y = 341,
    }
end

--- Each tile has a slot of its own, so that a full tank reads in order.
local function slot(number)
    local tank, index = tanks[number % 2 + 1], (number - 21) // 2
    local item = number == 50 and 1 or index + (number % 2 == 0 and 2 or 16)
    return marker {
        name = "hit_" .. item,
        x = tank.x + spread(index % 3 + 1, 3, 78),
        y = 362 + spread(index // 3 + 1, 5, 61),
        width = 68 * 0.86,
        height = 66 * 0.86,
    }
end

local markers, tiles = {}, {}
for row, in_row in ipairs(numbers) do
    for column, number in ipairs(in_row) do
        local home = { x = stage.middle + spread(column, 6, 78), y = 339 + spread(row, 5, 72) }
        table.insert(markers, { marker(merged(home, { name = "back_" .. number })), slot(number) })
        table.insert(tiles, clip(merged(home, { number_tile(number, {}), name = "num_" .. number })))
    end
end

--- One example for a tank: its last digits light up, and a hand carries a tile into it.
local function example(tank, number, x)
    local digits, rule = last_digits(tank.parity)
    local endings = each(digits, function(digit, index)
        return parity_badge { digit, radius = 21, x = tank.x + spread(index, 5, 46), y = 250 }
    end)
    local carried = number_tile(coloured_digits(number), { x = x, y = 300, scale = 1.8 })
    local hand = pointing_hand { x = x, y = 338 }
    local tick = mark { "right", x = tank.x + 56, y = 326 }
    local carry = { dx = tank.x - x, dy = 80, on = "It is", time = 1.2 }
    return {
        endings,
        carried,
        tick,
        hand,
        beat { rule, sentence = rule, pulse(endings, { on = "in ", delay = 0.1, stagger = 0.45 }) },
        beat { parity_reason(number), show(hand, { how = "fade" }), move({ carried, hand }, carry), pause = 0 },
        beat { show(tick), hide(hand), sound = effects.right },
    }
end

local guide = owl { size = 190, x = stage.middle, y = 300 }
local rules = scene {
    sentence = "Sort the numbers into two tanks.",
    beat { "Let us sort numbers into two tanks." },
    example(tanks[1], 36, 485),
    example(tanks[2], 43, 645),
    guide,
    beat {
        "You have two minutes. Tap the green button to start.",
        sentence = "Sort thirty numbers in two minutes.",
        show(guide),
    },
    inert = true,
}

return slide {
    title = "Sort even and odd",
    -- The fish also swim between the tanks.
    box { width = 700, height = 366, fill = lighter(colours.sky, 0.6), x = stage.middle, y = 341 },
    each(tanks, tank_area),
    clip { rules, clip { start_button {}, name = "heading_mov" }, name = "Main_mov", to = 1 },
    start_button {
        name = "start_Btn",
        from = 2,
        to = game_frame - 1,
        inert = true,
        keys = { { 2 }, { 4, scale = 0.3 } },
    },
    on_frames(game_frame, game_frame, {
        gold_fish {},
        markers,
        clip { key_sentence("Drag each number to its tank."), name = "instraction_mov" },
        game_clock("2:00"),
        game_score(),
        submit_button(),
        tiles,
        result_panel {
            hint = "Even numbers end in 0, 2, 4, 6 or 8.",
            praise = "You sorted all thirty numbers.",
            out_of = 300,
        },
    }),
    frames = game_frame,
    sounds = {
        [game_frame] = voice(
            "Drag even numbers to the left tank, and odd numbers to the right tank. Then tap the green tick."
        ),
    },
}
