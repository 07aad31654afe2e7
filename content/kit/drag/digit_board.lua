-- Blocks to read, and nine digits of which two go into the boxes for tens and ones.

local tile_side, tile_y = 80, 470
local box_side, box_y = 132, 266
local answer_x = 790

local places = {
    { title = "Tens", colour = "tens", x = answer_x - 80 },
    { title = "Ones", colour = "ones", x = answer_x + 80 },
}

local function digit_x(digit)
    return stage.middle + spread(digit, 9, 100)
end

--- Each box, with its title, and the marker at which its digit rests.
local function answer_boxes()
    return each(places, function(place, index)
        local colour, shape = colours[place.colour], { width = box_side, x = place.x, y = box_y }
        return {
            text { place.title, colour = colour, x = place.x, y = box_y - box_side / 2 - 24 },
            well(merged(shape, { colour = colour })),
            drop_marker(merged(shape, { name = "drop" .. index, item = tile_extent(tile_side) })),
            marker { name = "hit" .. index, x = place.x, y = box_y - 2 },
        }
    end)
end

local function digit_tiles()
    local homes, tiles = {}, {}
    for digit = 1, 9 do
        local x = digit_x(digit)
        homes[digit] = {
            tile_hollow { width = tile_side, x = x, y = tile_y },
            marker { name = "back" .. digit, x = x, y = tile_y },
        }
        tiles[digit] = drag_tile { digit, name = "drag" .. digit, width = tile_side, x = x, y = tile_y }
    end
    return homes, tiles
end

--- Each kind of block stirs as it is named, and a hand carries an unknown digit to its box.
local function task(options)
    local tray_x, tray_y = 290, 282
    local shown = blocks { 10 * options.tens + options.ones, name = "blocks", size = 21, x = tray_x, y = tray_y }
    local hands = each(places, function(place)
        return carrying_hand { colour = colours[place.colour], x = place.x, y = tile_y - 54 }
    end)
    local function placing(index, words)
        return beat { words, show_the_way(hands[index], { x = places[index].x, y = box_y + 20 }), pause = 0.2 }
    end
    return scene {
        sentence = "How many {tens|tens}? How many {ones|ones}? Drag the digits.",
        inert = true,
        box { width = 380, height = 252, radius = 20, fill = colours.tray, x = tray_x, y = tray_y },
        shown,
        hands,
        beat { options.opening },
        beat { "Count the blue rods.", move(shown.rods, { hop = 12, time = 0.45, stagger = 0.35 }) },
        placing(1, "Drag that digit to the tens box."),
        beat { "Count the orange cubes.", pulse(shown.cubes, { by = 1.4, stagger = 0.35 }) },
        placing(2, "Drag that digit to the ones box."),
    }
end

--- digit_board { tens = 2, ones = 5, opening = "first spoken line", praise = "Well done!", reload = false,
--               onward = way_on.step }
function digit_board(options)
    check_keys("digit_board", options, "tens ones opening praise reload onward")
    local number = 10 * options.tens + options.ones
    local homes, tiles = digit_tiles()
    return slide {
        title = "Build the number",
        of = 5,
        clip {
            homes,
            answer_boxes(),
            options.reload and corner_reload {},
            tiles,
            task(options),
            success_clip {
                ("%s make %s."):format(coloured_tens_and_ones(number), coloured_digits(number)),
                say = ("%s %s make %s."):format(options.praise, tens_and_ones(number), number_name(number)),
                onward = options.onward or way_on.step,
                size = 26,
                x = answer_x,
                y = 380,
            },
            symbol = "all",
            name = "all",
        },
    }
end
