-- Five animals race. The order in which they cross the line gives each its place.

local lanes = { "rabbit", "snail", "horse", "duck", "dog" }
local finishers = { "horse", "rabbit", "dog", "duck", "snail" }
local start_x, home_x = 88, 812

--- Where the animal that will take `place` is, once `finished` animals have crossed the line.
local function progress(place, finished)
    return place <= finished and home_x or 710 - 100 * (place - finished)
end

local function track_with(at)
    return race_track(merged(lanes, { top = 160, lane_height = 69, at = at }))
end

local function the_start()
    local track = track_with {}
    return step {
        label = "sl1",
        frames = { 1, 224 },
        sentence = "Five animals have a race.",
        track,
        beat { "Five animals have a race." },
        each(lanes, function(animal)
            return beat { "The " .. animal .. ".", pulse(track.runners[animal], { by = 1.35 }), pause = 0.1 }
        end),
        beat { "Ready, steady, go!", pause = 0 },
        beat {
            "They run to the finish line. Some are fast, and some are slow.",
            each(finishers, function(animal, place)
                return gallop(track.runners[animal], { dx = progress(place, 0) - start_x, time = 4.5 })
            end),
        },
        beat { "Who will cross the line first?", sentence = "Who will cross the line {lesson|first}?" },
    }
end

local function crossing(place, frames, commentary, meaning)
    local at = {}
    for other, animal in ipairs(finishers) do
        at[animal] = progress(other, place - 1)
    end
    local track, winner, word = track_with(at), finishers[place], ordinal_names[place]
    local results = each(slice(finishers, 1, place), function(animal, taken)
        return group {
            place_tag { taken, faint = taken < place },
            text { ordinal_names[taken], size = 34, align = "left", x = 54 },
            x = 912,
            y = track.lanes[animal],
        }
    end)
    return step {
        label = "sl" .. place + 1,
        frames = frames,
        sentence = ("Here comes the %s."):format(winner),
        track,
        results,
        beat {
            commentary,
            each(slice(finishers, place), function(animal, index)
                local dx = progress(place + index - 1, place) - at[animal]
                return gallop(track.runners[animal], { dx = dx, time = place == #finishers and 3.5 or 2 })
            end),
        },
        beat {
            ("The %s is %s."):format(winner, word),
            sentence = ("The %s is {lesson|%s}."):format(winner, word),
            show(results[place], { on = word }),
            wiggle(track.runners[winner]),
        },
        beat {
            meaning,
            each(slice(finishers, 1, place - 1), function(animal, taken)
                return pulse(track.runners[animal], { by = 1.3, delay = 0.4 * taken })
            end),
        },
    }
end

local function line_up()
    local function x_of(place)
        return 92 + 180 * place
    end
    local animals = each(finishers, function(animal, place)
        return picture { animal, size = 150, x = x_of(place) + 42, y = 290 }
    end)
    local labels = each(finishers, function(_, place)
        return place_label { place, size = 36, x = x_of(place), y = 406 }
    end)
    return step {
        label = "sl7",
        frames = { 538, 631 },
        sentence = "They line up in order.",
        ground(350),
        picture { "trophy", size = 120, x = 110, y = 304 },
        on_card(animals),
        labels,
        beat {
            "The animals line up in order, with the winner in front. Say their places with me.",
            each(animals, function(animal)
                return gallop(animal, { dx = -42, time = 1.5 })
            end),
        },
        count_places(animals, labels),
        beat {
            "Each of these words names a place in the line.",
            sentence = "Each word names a {lesson|place}.",
            pulse(labels, { stagger = 0.3, by = 1.12 }),
        },
    }
end

return step_slide {
    title = "The race",
    steps = {
        the_start(),
        crossing(
            1,
            { 225, 283 },
            "Look! The horse crosses the line.",
            "Nobody came before it. First is place number one."
        ),
        crossing(
            2,
            { 284, 338 },
            "The rabbit hops over the line next.",
            "One animal came before it. Second is place number two."
        ),
        crossing(
            3,
            { 339, 395 },
            "Now the dog runs over the line.",
            "Two animals came before it. Third is place number three."
        ),
        crossing(
            4,
            { 396, 461 },
            "Here comes the duck. Quack, quack!",
            "Three animals came before it. Fourth is place number four."
        ),
        crossing(
            5,
            { 462, 537 },
            "Keep going, snail. You can do it!",
            "Four animals came before it. Fifth is place number five."
        ),
        line_up(),
    },
}
