-- The parity sort: a tank for the even numbers, a tank for the odd, and thirty tiles below them.

local game_frame = 5
local numbers = {
    { 39, 45, 27, 22, 31, 40, 25, 48, 32, 37, 42, 47, 26, 35, 29 },
    { 50, 41, 49, 38, 46, 21, 43, 23, 28, 36, 33, 44, 24, 30, 34 },
}
--- `outward` is the way from the middle of the card. The tiles gather at a tank's outer end, which
-- leaves open water for its fish.
local tanks = {
    { parity = "even", outward = -1, x = 280 },
    { parity = "odd", outward = 1, x = 850 },
}
local tank_y, heading_y, water_y, floor_y = 262, 173, 286, 460
local tank_width, tank_height, tile_width, tile_height = 484, 226, 63, 56

local function number_tile(words, place)
    return tile(merged(place, { words, width = tile_width, height = tile_height, size = 32 }))
end

local function tank_area(tank, index)
    local colour = colours[tank.parity]
    local glass = { width = tank_width, height = tank_height, radius = 20 }
    local drawn = clip {
        large_box(merged(glass, { fill = lighter(colour, 0.93) })),
        path {
            "M-242 -62q15.125 -6 30.25 0" .. ("t30.25 0"):rep(15) .. "V93q0 20 -20 20H-222q-20 0 -20 -20z",
            bounds = { -242, -66, 242, 113 },
            fill = colours.sky,
        },
        slab { bounds = { -242, -56, 242, 84 }, fill = colours.sky }, -- spares painting what is behind
        path {
            "M-242 92Q-120 76 0 90T242 86V93q0 20 -20 20H-222q-20 0 -20 -20z",
            bounds = { -242, 80, 242, 113 },
            fill = "#F0DDAE",
        },
        path {
            "M0 0q-12 -20 0 -40t0 -40M-16 0q-12 -14 -4 -28t-6 -26M16 0q12 -14 4 -28t6 -30",
            bounds = { -28, -80, 30, 0 },
            stroke = "#7CC79A",
            thickness = 7,
            x = -108 * tank.outward,
            y = 98,
        },
        box(merged(glass, { stroke = colour, thickness = 4 })),
        text { capitalised(tank.parity), size = 32, colour = colour, x = -140, y = heading_y - tank_y },
        x = tank.x,
        y = tank_y,
    }
    return {
        drawn,
        drop_marker {
            name = "drop_" .. index,
            width = tank_width,
            height = tank_height,
            item = tile_extent(tile_width, tile_height),
            x = tank.x,
            y = tank_y,
        },
    }
end

--- The last digits of a tank's numbers, beside its name, for those who cannot read that yet.
local function endings_of(tank)
    return each(last_digits(tank.parity), function(digit, index)
        return parity_badge { digit, radius = 20, x = tank.x + 52 + spread(index, 5, 48), y = heading_y }
    end)
end

--- Each tile has a slot of its own, so that a full tank reads in order, with like endings in columns.
local function slot(number)
    local tank, index = tanks[number % 2 + 1], (number - 21) // 2
    local item = number == 50 and 1 or index + (number % 2 == 0 and 2 or 16)
    return marker {
        name = "hit_" .. item,
        x = tank.x + 84 * tank.outward + spread(index % 5 + 1, 5, 60),
        y = water_y + spread(index // 5 + 1, 3, 56),
        width = 65 * 0.84,
        height = 62 * 0.84,
    }
end

local markers, tiles = {}, {}
for row, in_row in ipairs(numbers) do
    for column, number in ipairs(in_row) do
        local home = { x = stage.middle + spread(column, 15, 70), y = floor_y + spread(row, 2, 66) }
        table.insert(markers, { marker(merged(home, { name = "back_" .. number })), slot(number) })
        table.insert(tiles, clip(merged(home, { number_tile(number, {}), name = "num_" .. number })))
    end
end

--- One example for a tank: its last digits light up, and a hand carries a tile into it.
local function example(tank, number)
    local _, rule = last_digits(tank.parity)
    local endings = endings_of(tank)
    local x, goal_x = stage.middle + 70 * tank.outward, tank.x + 84 * tank.outward
    local carried = number_tile(coloured_digits(number), { x = x, y = floor_y - 12, scale = 1.7 })
    local hand = pointing_hand { x = x, y = floor_y + 8 }
    local tick = mark { "right", x = goal_x + 52, y = water_y - 44 }
    local carry = { dx = goal_x - x, dy = water_y - carried.y, on = "It is", time = 1.2 }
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

local guide = owl { size = 128, x = 200, y = floor_y }
local time_allowed = group {
    picture { "alarm-clock", size = 84, x = -70 },
    text { "2:00", size = 60, x = 50, y = 4 },
    x = stage.middle,
    y = floor_y,
}
local rules = scene {
    sentence = "Sort the numbers into two tanks.",
    guide,
    time_allowed,
    beat { "Let us sort numbers into two tanks.", wiggle(guide) },
    example(tanks[1], 36),
    example(tanks[2], 43),
    beat {
        ("You have two minutes. %s Now tap the green button to start."):format(after_the_game),
        sentence = "Sort thirty numbers in two minutes.",
        show(time_allowed),
    },
    inert = true,
}

--- Clear of the tiles, and of play again, so that a double tap on that does not start the clock.
local start_place = { x = stage.middle, y = 234 }

return slide {
    title = "Sort even and odd",
    each(tanks, tank_area),
    large_box { width = 1066, height = 142, radius = 18, fill = colours.tray, x = stage.middle, y = floor_y + 2 },
    gold_fish { x = stage.middle, y = water_y },
    clip { rules, clip { start_button(start_place), name = "heading_mov" }, name = "Main_mov", to = 1 },
    on_frames(2, game_frame, {
        each(tanks, endings_of),
        clip { key_sentence("Drag each number to its tank."), name = "instraction_mov" },
    }),
    start_button(merged(start_place, {
        name = "start_Btn",
        from = 2,
        to = game_frame - 1,
        inert = true,
        keys = { { 2 }, { 4, scale = 0.3 } },
    })),
    on_frames(game_frame, game_frame, {
        markers,
        game_clock("2:00"),
        game_score(),
        submit_button(),
        tiles,
        result_panel {
            hint = "The last digit tells you the tank.",
            praise = "You sorted all thirty numbers.",
            out_of = 300,
            dialog = "raised",
        },
    }),
    frames = game_frame,
    sounds = {
        [game_frame] = voice(
            "Drag even numbers to the left tank, and odd numbers to the right tank. Then tap the green tick."
        ),
    },
}
