-- Words about places: three or third, just before, just after, between, and last.

local function three_or_third()
    local function x_of(index)
        return 62 + 130 * index
    end
    local function ducks(y)
        return picture_row { "duck", count = 5, size = 96, pitch = 130, x = x_of(3), y = y }
    end
    local function caption(answer, question, y)
        return group {
            text { answer, size = 54, colour = colours.lesson, y = -24 },
            text { question, size = 30, y = 34 },
            x = 940,
            y = y,
        }
    end
    local upper, lower = ducks(218), ducks(398)
    local counts = each(range(1, 3), function(count)
        return number_badge { count, radius = 21, fill = colours.white, x = x_of(count), y = 290 }
    end)
    local tags = each(range(1, 3), function(place)
        return place_tag { place, size = 26, faint = place < 3, x = x_of(place), y = 470 }
    end)
    local three = highlight { width = 390, height = 160, x = x_of(2), y = 240 }
    local third = highlight { width = 130, height = 160, x = x_of(3), y = 420 }
    local how_many, which_one = caption("three", "How many?", 240), caption("third", "Which one?", 420)
    return step {
        label = "sl1",
        frames = { 1, 104 },
        sentence = "Three, or the third?",
        { three, third, upper, lower, counts, tags, how_many, which_one },
        beat { "Three and third are not the same. Let us find three ducks." },
        each(counts, function(count, index)
            return beat {
                spoken_number(index),
                show(count),
                move(upper.items[index], { hop = 16, time = 0.5 }),
                pause = 0.15,
            }
        end),
        beat { "Three tells us how many.", show(three, { how = "fade" }), show(how_many, { how = "rise" }) },
        beat { "Now let us find the third duck." },
        count_places(slice(lower.items, 1, 3), tags),
        beat {
            "Third tells us which one. It is just one duck.",
            sentence = "{lesson|Three} tells how many. {lesson|Third} tells which one.",
            show(third, { how = "fade" }),
            show(which_one, { how = "rise" }),
            wiggle(lower.items[3], { on = "just" }),
        },
    }
end

local waiting = { "elephant", "pig", "giraffe", "cow", "monkey" }
local queue_y, tag_y = 340, 448

--- The animals in line for the bus, which stands at the left. Parts: `animals` and `tags`.
local function bus_queue(x_of)
    local animals = each(waiting, function(animal, place)
        return picture { animal, size = 128, x = x_of(place), y = queue_y }
    end)
    local tags = each(waiting, function(_, place)
        return place_tag { place, size = 32, faint = true, x = x_of(place), y = tag_y }
    end)
    local bus = picture { "bus", size = 190, x = 130, y = 316 }
    return piece({}, { bus, animals, tags }, { bus = bus, animals = animals, tags = tags })
end

--- What picks out the animal at `x`: a patch behind it, and its tag lit up.
local function spotlight(place, x)
    return group { highlight { width = 140, height = 226, y = 374 }, x = x },
        place_tag { place, size = 32, x = x, y = tag_y }
end

--- From the `known` places, arrows lead to the neighbour that is `sought`.
local function neighbour(options)
    local function x_of(place)
        return 170 + 168 * place
    end
    local queue, sought, relation = bus_queue(x_of), options.sought, options.relation
    local patch, tag = spotlight(sought, x_of(sought))
    local rings, arrows, known_names, known_animals = {}, {}, {}, {}
    for index, place in ipairs(options.known) do
        local way = sought - place
        rings[index] = box {
            width = 140,
            height = 226,
            radius = 18,
            stroke = colours.lesson,
            dashed = true,
            x = x_of(place),
            y = 374,
        }
        arrows[index] = line {
            { x_of(place), 248 },
            { x_of(sought) - 22 * way, 246 },
            bend = 30 * way,
            stroke = colours.lesson,
            thickness = 6,
            head = true,
        }
        known_names[index], known_animals[index] = "the " .. waiting[place], queue.animals[place]
    end
    local others = table.concat(known_names, " and ")
    local middle = (x_of(sought) + (#rings == 1 and x_of(options.known[1]) or x_of(sought))) / 2
    local word = text { relation, size = 36, colour = colours.lesson, x = middle, y = 184 }
    return step {
        label = options.label,
        frames = options.frames,
        sentence = ("Who is {lesson|%s} %s?"):format(relation, others),
        { ground(392), patch, rings, queue, tag, arrows, word },
        options.opening and beat { options.opening, move(queue.animals, { hop = 14, time = 0.4, stagger = 0.25 }) },
        beat {
            ("Who is %s %s?"):format(relation, others),
            show(rings, { how = "fade", on = others, stagger = 0.8 }),
            wiggle(known_animals, { on = others, stagger = 0.8 }),
        },
        beat { options.meaning, show(word, { how = "rise" }), show(arrows, { how = "fade", delay = 1 }), pause = 0.9 },
        beat {
            ("The %s is %s %s."):format(waiting[sought], relation, others),
            sentence = ("The %s is {lesson|%s} %s."):format(waiting[sought], relation, others),
            show(patch, { how = "fade" }),
            move(queue.animals[sought], { hop = 20 }),
        },
        beat { options.places, show(tag) },
    }
end

--- Last is no fixed place: it passes to whoever joins the line.
local function last_in_line()
    local function x_of(place)
        return 162 + 144 * place
    end
    local queue = bus_queue(x_of)
    local patch, fifth = spotlight(5, x_of(5))
    local sixth = place_tag { 6, size = 32, x = x_of(6), y = tag_y }
    local word = text { "last", size = 40, colour = colours.lesson, x = x_of(5), y = 226 }
    local snail = picture { "snail", size = 120, x = x_of(6) + 150, y = queue_y + 4 }
    return step {
        label = "sl5",
        frames = { 324, 393 },
        sentence = "Who is {lesson|last}?",
        { ground(392), patch, queue, on_card { snail }, fifth, sixth, word },
        beat { "Who is last? Go to the very end of the line.", pulse(queue.tags, { on = "Go", stagger = 0.35 }) },
        beat {
            "Nobody is after the monkey. The monkey is fifth, and it is last.",
            sentence = "The monkey is {lesson|last}.",
            show(patch, { how = "fade" }),
            show(fifth, { on = "fifth" }),
            show(word, { on = "last" }),
        },
        beat {
            "Wait! Here comes the snail.",
            sentence = "Who is {lesson|last} now?",
            hide { patch, word },
            gallop(snail, { dx = -150, time = 2.5 }),
        },
        beat {
            "The monkey is still fifth. But now the snail is last.",
            sentence = "Now the snail is {lesson|last}.",
            wiggle(queue.animals[5]),
            hide(fifth, { on = "now" }),
            move({ patch, word }, { x = x_of(6), time = 0 }),
            show({ patch, word }, { how = "fade", on = "now" }),
            show(sixth, { on = "snail" }),
        },
    }
end

return step_slide {
    title = "Before, after, between",
    steps = {
        three_or_third(),
        neighbour {
            label = "sl2",
            frames = { 105, 123 },
            relation = "just before",
            known = { 3 },
            sought = 2,
            opening = "The animals wait in line for the bus.",
            meaning = "Just before means one place nearer the front.",
            places = "Second comes just before third.",
        },
        neighbour {
            label = "sl3",
            frames = { 124, 251 },
            relation = "just after",
            known = { 3 },
            sought = 4,
            meaning = "Just after means one place further back.",
            places = "Fourth comes just after third.",
        },
        neighbour {
            label = "sl4",
            frames = { 252, 322 },
            relation = "between",
            known = { 2, 4 },
            sought = 3,
            meaning = "Between means in the middle, with one on each side.",
            places = "Third comes between second and fourth.",
        },
        last_in_line(),
    },
}
