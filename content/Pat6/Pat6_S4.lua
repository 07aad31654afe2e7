-- A place depends on the end from which we count.

local opposite = { left = "right", right = "left", top = "bottom", bottom = "top" }

--- Five toys on a shelf. Counting from the left is marked above them, and from the right below.
local function shelf()
    local toys = picture_row { "soccer-ball", "teddy-bear", "drum", "automobile", "sailboat", size = 124, pitch = 160 }
    local function beside(side, index)
        return { x = stage.middle + spread(index, 5, 160), y = side == "left" and 204 or 450 }
    end
    return {
        things = toys.items,
        chosen = 2,
        name = "teddy",
        behind = ground(390),
        marker = highlight { width = 148, height = 148, x = beside("left", 2).x, y = 318 },
        front = {
            box { width = 820, height = 16, fill = "#B9824B", x = stage.middle, y = 390 },
            group { toys, x = stage.middle, y = 324 },
        },
        beside = beside,
        size = 34,
    }
end

--- Five floors of a house. Counting from the top is marked on its left, and from the bottom on its right.
local function house()
    local function y_of(floor)
        return 348 + spread(floor, 5, 64)
    end
    local tenants = each({ "frog", "pig-face", "panda", "cat-face", "bear" }, function(animal, floor)
        return picture { animal, size = 58, x = stage.middle, y = y_of(floor) }
    end)
    return {
        things = tenants,
        chosen = 4,
        name = "cat",
        behind = {
            ground(470),
            picture { "deciduous-tree", size = 190, x = 130, y = 410 },
            picture { "evergreen-tree", size = 190, x = 1000, y = 410 },
            box { width = 190, height = 328, radius = 6, fill = "#E9B98A", x = stage.middle, y = 348 },
            path { "M452 186L565 146L678 186z", bounds = { 452, 146, 678, 186 }, fill = "#C9544D", stroke = "#C9544D" },
            each(tenants, function(tenant)
                return box { width = 130, height = 58, radius = 10, fill = colours.sky, x = tenant.x, y = tenant.y }
            end),
        },
        marker = highlight { width = 150, height = 62, radius = 12, x = stage.middle, y = y_of(4) },
        front = tenants,
        beside = function(side, floor)
            return { x = stage.middle + (side == "top" and -150 or 150), y = y_of(floor) }
        end,
        size = 30,
    }
end

local signposts = {
    left = { x = 104, y = 204, word_x = 104, word_y = 270 },
    right = { x = 1026, y = 450, word_x = 1040, word_y = 384 },
    top = { x = 318, y = 220, word_x = 228, word_y = 220 },
    bottom = { x = 812, y = 476, word_x = 828, word_y = 404 },
}

--- The arrow at one end of `view`, and the things and their tags in the order counted from there.
local function counted_from(view, side, faint)
    local post, backward = signposts[side], side == "right" or side == "bottom"
    local count = { things = {}, tags = {} }
    for index, thing in ipairs(view.things) do
        local place = backward and #view.things + 1 - index or index
        count.place = index == view.chosen and place or count.place
        count.things[place] = thing
        count.tags[place] = place_tag(merged(view.beside(side, index), { place, size = view.size, faint = faint }))
    end
    count.arrow = counting_arrow { side, x = post.x, y = post.y, opacity = faint and 0.45 or 1 }
    -- The arrow points away from its side, so the side's name alone would label it wrongly.
    local words = text { "from the\n" .. side, size = 26, lines = 2, x = post.word_x, y = post.word_y }
    count.nodes = { count.arrow, words, count.tags }
    return count
end

--- With a `moral`, the count from the other end stays in view, to be compared.
local function counting(options)
    local view, side = options.view, options.side
    local count = counted_from(view, side)
    local earlier = options.moral and counted_from(view, opposite[side], true)
    local word = ordinal_names[count.place]
    return step {
        label = options.label,
        frames = options.frames,
        sentence = ("Count from the {lesson|%s}."):format(side),
        view.behind,
        view.marker,
        view.front,
        earlier and earlier.nodes,
        count.nodes,
        beat { options.opening },
        beat { ("Start at the %s, where the arrow is."):format(side), pulse({ count.arrow, count.arrow }, { by = 1.3 }) },
        count_places(count.things, count.tags),
        beat {
            ("The %s is %s from the %s."):format(view.name, word, side),
            sentence = ("The %s is {lesson|%s} from the {lesson|%s}."):format(view.name, word, side),
            show(view.marker),
            pulse(count.tags[count.place], { on = word, by = 1.3 }),
        },
        earlier and {
            beat {
                ("But it is %s from the %s."):format(ordinal_names[earlier.place], opposite[side]),
                pulse(earlier.tags[earlier.place], { by = 1.3, delay = 0.5 }),
            },
            beat { options.moral, wiggle(view.things[view.chosen]) },
        },
    }
end

return step_slide {
    title = "Where do we start?",
    steps = {
        counting {
            label = "sl1",
            frames = { 1, 138 },
            view = shelf(),
            side = "left",
            opening = "Five toys stand on a shelf. Where is the teddy?",
        },
        counting {
            label = "sl2",
            frames = { 139, 157 },
            view = shelf(),
            side = "right",
            opening = "Now let us count from the other end.",
            moral = "The teddy did not move. We started at a different end.",
        },
        counting {
            label = "sl3",
            frames = { 158, 323 },
            view = house(),
            side = "top",
            opening = "Five animals share a tall house. Where is the cat? We can count down.",
        },
        counting {
            label = "sl4",
            frames = { 324, 401 },
            view = house(),
            side = "bottom",
            opening = "We can count up, too.",
            moral = "So always ask, where do we start?",
        },
    },
}
