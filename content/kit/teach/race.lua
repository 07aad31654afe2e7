-- A running track seen from the side, and animals that run on it.

local start_x, finish_x = 150, 740

local function finish_line(top, bottom)
    local rows = math.floor((bottom - top) / 14)
    local side = (bottom - top) / rows
    local squares = each(range(0, rows - 1), function(row)
        return ("M%g %gh14v%gh-14z"):format(finish_x - row % 2 * 14, top + row * side, side)
    end)
    local bounds = { finish_x - 14, top, finish_x + 14, bottom }
    return {
        slab { bounds = bounds, fill = colours.white },
        path { table.concat(squares), bounds = bounds, fill = colours.ink },
    }
end

--- race_track { "rabbit", "horse", top, lane_height, at = { rabbit = x } } has a lane for each animal.
-- An animal waits behind the start line, at x 150, unless `at` says how far it has come. The finish
-- line is at x 740. Parts: `runners`, by name, and `lanes`, the y of each one's lane, by name.
function race_track(options)
    check_keys("race_track", options, "top lane_height at")
    local top, height = options.top, options.lane_height
    local bottom = top + #options * height
    local runners, lanes = {}, {}
    local strips = each(options, function(animal, lane)
        lanes[animal] = top + (lane - 0.5) * height
        local bounds = { card.left, top + (lane - 1) * height, card.right, top + lane * height }
        return slab { bounds = bounds, fill = lighter(colours.grass, 0.15 + lane % 2 * 0.2) }
    end)
    local animals = each(options, function(animal)
        local x = (options.at or {})[animal] or start_x - 62
        -- The pictures all face left, and the race runs to the right.
        runners[animal] =
            picture { animal, size = 1.14 * height, mirrored = true, x = x, y = lanes[animal] - 0.08 * height }
        return runners[animal]
    end)
    return piece({}, {
        strips,
        slab { bounds = { start_x - 4, top, start_x + 4, bottom }, fill = colours.white },
        finish_line(top, bottom),
        animals,
    }, { runners = runners, lanes = lanes })
end

--- The actions by which an animal bounds along: gallop(node, { dx, time, on })
function gallop(runner, options)
    check_keys("gallop", options, "dx time on")
    local strides = math.ceil(options.time / 0.5)
    return each(range(1, strides), function()
        return move(runner, { dx = options.dx / strides, hop = 10, time = options.time / strides, on = options.on })
    end)
end
