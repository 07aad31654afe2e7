-- A train of ten carriages carries the places on from fifth to tenth.

local animals = { "lion", "frog", "panda", "pig", "fox", "monkey", "cow", "tiger", "mouse", "bear" }
local pictures =
    { "lion", "frog", "panda", "pig-face", "fox", "monkey-face", "cow-face", "tiger-face", "mouse-face", "bear" }
local rail_y, engine_x = 452, 104

local function carriage_x(place)
    return engine_x + 12 + place * carriage_pitch
end

local function whole_train()
    return train(merged(pictures, { x = engine_x, y = rail_y }))
end

local function sky()
    return { picture { "sun", size = 96, x = 1020, y = 200 }, picture { "cloud", size = 110, x = 130, y = 200 } }
end

--- The train rolls by close up while its carriages are counted, and then is seen whole.
local function arrival()
    local scale = 2
    local pitch = scale * carriage_pitch
    local near, far = train(merged(pictures, { scale = scale })), whole_train()
    local counts = each(animals, function(_, place)
        return number_badge { place, radius = 26, fill = colours.white, x = 12 * scale + place * pitch, y = -56 }
    end)
    local passing = group { near, counts, x = 960, y = rail_y }
    local arrow = counting_arrow { "left", x = carriage_x(1), y = 296 }
    local way = line { { carriage_x(1) + 52, 296 }, { carriage_x(10), 296 }, stroke = colours.lesson, dashed = true }
    return step {
        label = "sl1",
        frames = { 1, 464 },
        sentence = "Here comes a train.",
        sky(),
        railway(rail_y),
        on_card { passing, far },
        arrow,
        way,
        beat { "Here comes a train. The engine is at the front.", move(passing, { x = 540, time = 3.5, ease = "out" }) },
        beat { "How many carriages does it pull? Count with me.", sentence = "How many carriages?" },
        each(counts, function(count, place)
            return beat {
                spoken_number(place),
                show(count),
                move(passing, { dx = -pitch, time = 1, ease = "linear" }),
                pause = 0,
            }
        end),
        beat { "Ten carriages!", move(passing, { dx = -660, time = 1.5, ease = "accelerate" }), pause = 0 },
        beat {
            "Here is the whole train. An animal rides in each carriage.",
            sentence = "10 carriages, 10 animals",
            hide(passing, { time = 0 }),
            show(far, { from = { card.right + 60, rail_y }, time = 2.5 }),
            move(far.passengers, { hop = 14, time = 0.4, stagger = 0.12, on = "rides" }),
        },
        beat {
            "To find their places, we start just behind the engine.",
            sentence = "Start just behind the engine.",
            show(arrow, { on = "we start" }),
            show(way, { how = "fade", on = "behind" }),
        },
    }
end

--- The marker moves on to the next carriage, which comes forward with its place.
-- An opening that begins with a question leaves time to answer it.
local function visit(place, frames, opening, closing)
    local animal, word = animals[place], ordinal_names[place]
    local whole = whole_train()
    local tags = each(range(1, place), function(passed)
        return place_tag { passed, size = 26, faint = passed < place, x = carriage_x(passed), y = rail_y + 40 }
    end)
    local marker = highlight { width = 92, height = 116, x = carriage_x(place - 1), y = rail_y - 54 }
    local close_up =
        train_carriage { place, passenger = picture { pictures[place] }, x = carriage_x(place), y = rail_y }
    local tag = place_tag { place, size = 52, x = 560, y = 240 }
    local named = text { word, size = 64, align = "left", x = 656, y = 238 }
    local question, statement = opening:match("^(.-%?) (.*)$")
    local moving_on = move(marker, { x = carriage_x(place) })
    return step {
        label = "sl" .. place + 1,
        frames = frames,
        sentence = ("Who is in the {lesson|%s} carriage?"):format(word),
        sky(),
        marker,
        railway(rail_y),
        whole,
        tags,
        close_up,
        tag,
        named,
        question and beat { question, moving_on, pause = 1.5 },
        beat {
            statement or opening,
            not question and moving_on,
            show(tags[place], { on = word, delay = 0.5 }),
        },
        beat {
            ("The %s is in the %s carriage."):format(animal, word),
            sentence = ("The %s is in the {lesson|%s} carriage."):format(animal, word),
            move(close_up, { x = 370, y = 320, scale = 1.7, time = 0.9 }),
            show({ tag, named }, { how = "rise", on = word }),
        },
        closing and {
            beat { closing },
            count_places(slice(whole.passengers, 1, place), tags, pulse),
        },
    }
end

return step_slide {
    title = "The animal train",
    steps = {
        arrival(),
        visit(1, { 465, 538 }, "We do not count the engine. Carriage number one is the first."),
        visit(2, { 539, 567 }, "Move along one. Carriage number two is the second."),
        visit(3, { 568, 639 }, "Who is next? Carriage number three is the third."),
        visit(4, { 640, 669 }, "Carriage number four is the fourth. Four. Fourth. They sound alike."),
        visit(5, { 670, 748 }, "Carriage number five is the fifth.", "Say the places so far with me."),
        visit(6, { 749, 799 }, "Now a new word. Carriage number six is the sixth."),
        visit(7, { 800, 869 }, "Can you guess the next word? Carriage number seven is the seventh."),
        visit(8, { 870, 900 }, "On we go. Carriage number eight is the eighth."),
        visit(9, { 901, 937 }, "We are near the end. Carriage number nine is the ninth."),
        visit(10, { 938, 957 }, "One more! Carriage number ten is the tenth.", "Now say all ten places with me."),
    },
}
