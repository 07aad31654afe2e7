-- The learner chooses the owl's carriage. No choice is wrong.

local rail_y, label_y, scale = 424, 482, 196 / carriage_pitch

local question = owl_says { "Where shall I sit? Tap a carriage.", size = 32, x = stage.middle, y = 134 }

local function x_of(place)
    return 192 + place * carriage_pitch * scale
end

local function carriage(place)
    return train_carriage { place, scale = scale, x = x_of(place), y = rail_y }
end

local function tag_of(place)
    return place_tag { place, size = 28, x = x_of(place), y = rail_y - 54 }
end

--- The answer covers the question, and the owl hops down from there into its carriage.
local function option(place)
    local name, seat_y = ordinal_names[place], rail_y - 72 * scale
    local rider = owl { size = 144, scale = 0.6, x = question.x + question.owl.x, y = question.y }
    local answer = text {
        ("The owl sits in the {lesson|%s} carriage."):format(name),
        size = 38,
        x = stage.middle,
        y = question.y,
    }
    local tag = tag_of(place)
    return {
        name,
        x = x_of(place),
        y = label_y,
        chosen = scene {
            slab { bounds = { 200, question.y - 48, 930, question.y + 48 }, fill = colours.card },
            answer,
            rider,
            carriage(place),
            tag,
            beat {
                move(rider, { x = x_of(place), y = seat_y, scale = 1, hop = 40, time = 0.6 }),
                show(answer, { how = "fade", delay = 0.4 }),
                pause = 0,
            },
            beat {
                wiggle(rider),
                pulse(tag, { by = 1.4 }),
                sound = effects.right,
            },
        },
    }
end

local places = range(1, 4)
local tags = each(places, tag_of)

return slide {
    title = "A seat for the owl",
    railway(rail_y),
    train_engine { scale = scale, x = 168, y = rail_y },
    scene {
        inert = true,
        question,
        each(places, carriage),
        tags,
        beat { "I want to ride on the train. Where shall I sit?", wiggle(question.owl) },
        each(tags, function(tag, place)
            local words = place < #tags and "In the %s carriage?" or "Or in the %s?"
            return beat { words:format(ordinal_names[place]), pulse(tag, { by = 1.4, delay = 0.3 }), pause = 0.2 }
        end),
        beat { "You choose. Tap a carriage, and say its place. Then try another." },
        beat { way_on_when("you have tried them all", "lesson") },
    },
    check_choice(each(places, option)),
}
