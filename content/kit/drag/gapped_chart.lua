-- Half a hundred chart, out of which numbers jump into a tray, to be dragged back.

local board_frame = 123
local cell_width, cell_height, tile_side, lettering = 63, 70, 56, 26
local middle_y, tray_height = 338, 5 * cell_height - 3
local tray_x, tray_columns, tray_pitch_x, tray_pitch_y = 888, 6, 65, 82

--- The tiles leave the chart one after another, and all lie still before the board is wired.
local function flight(index, from, to)
    local start = 28 + 3 * index
    return { { 1, x = from.x, y = from.y }, { start }, { start + 20, x = to.x, y = to.y, ease = "smooth" } }
end

--- The tiles from the bottom up: the behaviour keeps them in bands of ten, the first band on top.
local function in_bands(tiles)
    return { slice(tiles, 21), slice(tiles, 11, 20), slice(tiles, 1, 10) }
end

--- Frames that light some cells in turn, and the beat in which they do.
local function tracing(chart, numbers, words)
    local frames = each(numbers, function(number)
        local x, y = chart.at(number)
        return box {
            width = cell_width,
            height = cell_height,
            radius = 12,
            stroke = colours.accent,
            thickness = 7,
            x = x,
            y = y,
        }
    end)
    return {
        frames,
        beat { words, show(frames, { how = "fade", stagger = 3 / #frames }), pause = 0.8 },
        beat { hide(frames), pause = 0 },
    }
end

--- gapped_chart { title, first = 51, last = 100, gaps = { number, ... } }
-- The 24 gaps are listed as their tiles lie in the tray; the tiles are numbered in rising order.
function gapped_chart(options)
    check_keys("gapped_chart", options, "title first last gaps")
    local chart = hundred_chart {
        name = "chart",
        first = options.first,
        last = options.last,
        blank = options.gaps,
        cell_width = cell_width,
        cell_height = cell_height,
        size = lettering,
        x = 354,
        y = middle_y,
    }

    local homes, tray_rows = {}, #options.gaps // tray_columns
    for index, number in ipairs(options.gaps) do
        homes[number] = {
            x = tray_x + spread((index - 1) % tray_columns + 1, tray_columns, tray_pitch_x),
            y = middle_y - 2 + spread((index - 1) // tray_columns + 1, tray_rows, tray_pitch_y),
        }
    end
    local rising = slice(options.gaps, 1)
    table.sort(rising)

    local hollows, places, tiles = {}, {}, {}
    for index, number in ipairs(rising) do
        local x, y = chart.at(number)
        local home, rest = homes[number], { x = x, y = y - 2 }
        hollows[index] = {
            box { width = cell_width - 5, height = cell_height - 5, fill = colours.wash, radius = 11, x = x, y = y },
            tile_hollow(merged(home, { width = tile_side, fill = darker(colours.tray, 0.06) })),
        }
        places[index] = {
            disc { radius = 11, fill = lighter(colours.lesson, 0.6), x = x, y = y },
            drop_marker {
                name = "drop_" .. index,
                width = cell_width,
                height = cell_height,
                item = tile_extent(tile_side),
                x = x,
                y = y,
            },
            marker(merged(rest, { name = "hit_" .. index })),
            marker(merged(home, { name = "back_" .. index })),
        }
        tiles[index] = drag_tile {
            number,
            name = "drag_" .. index,
            width = tile_side,
            size = lettering,
            keys = flight(index, rest, home),
        }
    end

    return slide {
        title = options.title,
        frames = board_frame,
        scene {
            sentence = "Drag each number back to its place in the chart.",
            inert = true,
            box { width = 404, height = tray_height, radius = 20, fill = colours.tray, x = tray_x, y = middle_y },
            chart,
            hollows,
            beat { "Oh no! Some numbers are jumping out of the chart." },
            -- Before the task, since any drop silences the voice.
            beat { way_on_when("they are all back", "slide") },
            beat { "Drag each one back to its place. Its neighbours will help you." },
            tracing(chart, range(options.first + 10, options.first + 19), "Along a row, each number is one more."),
            tracing(chart, range(options.first + 4, options.last, 10), "Down a column, each number is ten more."),
        },
        places,
        corner_reload {},
        in_bands(tiles),
    }
end
