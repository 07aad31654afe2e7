-- The learner chooses the owl's carriage. No choice is wrong.

local rail_y, label_y, scale = 424, 482, 196 / carriage_pitch

local function x_of(place)
    return 192 + place * carriage_pitch * scale
end

local function option(place)
    local function carriage(passenger)
        return train_carriage { place, passenger = passenger, scale = scale, y = rail_y - label_y }
    end
    local rider = owl { size = 68, y = -2 }
    return {
        ordinal_names[place],
        x = x_of(place),
        y = label_y,
        idle = carriage(),
        chosen = scene {
            carriage(rider),
            beat { show(rider, { from = { 0, 8 }, time = 0.1 }), pause = 0 },
            beat { wiggle(rider) },
        },
    }
end

local question = owl_says { "Where shall I sit? Tap a carriage.", size = 32, x = stage.middle, y = 134 }
local places = range(1, 4)
local tags = each(places, function(place)
    return place_tag { place, size = 28, x = x_of(place), y = rail_y - 54 }
end)

return slide {
    title = "A seat for the owl",
    railway(rail_y),
    train_engine { scale = scale, x = 168, y = rail_y },
    check_choice(each(places, option)),
    scene {
        inert = true,
        question,
        tags,
        beat { "I want to ride on the train. Where shall I sit?", wiggle(question.owl) },
        each(tags, function(tag, place)
            local words = place < #tags and "In the %s carriage?" or "Or in the %s?"
            return beat { words:format(ordinal_names[place]), pulse(tag, { by = 1.4, delay = 0.3 }), pause = 0.2 }
        end),
        beat { "You choose. Tap a carriage, and say its place. Then try another." },
    },
}
