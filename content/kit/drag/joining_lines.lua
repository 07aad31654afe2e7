-- Cards to be joined in pairs by drawing a line from one to the other.

local sides = { top = { 0, -1 }, bottom = { 0, 1 }, left = { -1, 0 }, right = { 1, 0 } }

--- join_cards { 67, 80, ..., face = function(number), width, height, x, y, across or down = pitch,
--              dots = { "top" | "bottom" | "left" | "right", ... } }
-- A row or a column of cards, centred on x and y. Lines end at the dots on their sides.
function join_cards(options)
    check_keys("join_cards", options, "face width height x y across down dots")
    return each(options, function(number, index)
        local x = options.x + spread(index, #options, options.across or 0)
        local y = options.y + spread(index, #options, options.down or 0)
        local face = options.face(number)
        local dots = each(options.dots, function(side)
            return { x = x + sides[side][1] * options.width / 2, y = y + sides[side][2] * options.height / 2 }
        end)
        local shape = { width = options.width, height = options.height, x = x, y = y }
        return piece({}, {
            tile(merged(shape, { face })),
            each(dots, function(dot)
                return disc(merged(dot, { radius = 9, fill = colours.lesson, stroke = colours.white, thickness = 2 }))
            end),
        }, { number = number, face = face, shape = shape, dots = dots })
    end)
end

--- The face of a card that shows a plain numeral.
function numeral_face(size)
    return function(number)
        return text { number, size = size }
    end
end

--- The two dots, one of each card, that lie closest together.
local function line_ends(start, target)
    local shortest, ends = math.huge, nil
    for _, from in ipairs(start.dots) do
        for _, to in ipairs(target.dots) do
            local length = (to.x - from.x) ^ 2 + (to.y - from.y) ^ 2
            if length < shortest then
                shortest, ends = length, { from, to }
            end
        end
    end
    return table.unpack(ends)
end

local function ring(around, colour)
    local shape = around.shape
    return box(merged(shape, {
        width = shape.width + 8,
        height = shape.height + 12,
        y = shape.y + 2,
        radius = 19,
        stroke = colour,
        thickness = 6,
    }))
end

--- The owl's answer takes the place of the task sentence.
local function verdict(words, look)
    local says = owl_says { words, mark = look, owl_size = 64, width = 800, lines = 1, x = stage.middle, y = 115 }
    return says, slab { bounds = { 80, card.sentence_y - 24, 1050, card.sentence_y + 24 }, fill = colours.card }
end

local function right_look(start, target, options)
    local from, to = line_ends(start, target)
    local shown, spoken = options.praise(start.number)
    local says, cover = verdict(shown, "right")
    local tick = mark { "right", x = (from.x + to.x) / 2, y = (from.y + to.y) / 2, size = 40 }
    local proof = options.proof and tile(merged(start.shape, { options.proof(start.number) }))
    return scene {
        cover,
        says,
        proof,
        ring(start, colours.right),
        ring(target, colours.right),
        line { { from.x, from.y }, { to.x, to.y }, stroke = colours.right, thickness = 7 },
        each({ from, to }, function(dot)
            return disc(merged(dot, { radius = 11, fill = colours.right }))
        end),
        tick,
        beat { show(tick), proof and show(proof, { how = "fade" }), sound = effects.right, pause = 0.1 },
        beat { spoken, wiggle(says.owl) },
    }
end

local function wrong_look(hint)
    local says, cover = verdict(hint, "wrong")
    local spoken = "Not that one. " .. without_colours(hint)
    return scene { cover, says, beat { wiggle(says.owl), sound = voice(spoken, effects.wrong) } }
end

--- Rings each card in turn while its words are said.
local function reading(cards, words_for)
    return each(cards, function(current)
        local lit = ring(current, colours.accent)
        return {
            lit,
            beat { words_for(current.number), show(lit, { how = "fade", time = 0.2 }), pause = 0.1 },
            beat { hide(lit, { time = 0.1 }), pause = 0 },
        }
    end)
end

--- A hand joins one pair, leaving a trail of dots, while the owl says why they belong together.
local function worked_example(start, target, example)
    local from, to = line_ends(start, target)
    local count, seconds = math.floor(math.sqrt((to.x - from.x) ^ 2 + (to.y - from.y) ^ 2) / 18), 1.6
    local trail = each(range(0, count), function(index)
        local share = index / count
        return disc {
            radius = 5,
            fill = colours.lesson,
            x = from.x + (to.x - from.x) * share,
            y = from.y + (to.y - from.y) * share,
        }
    end)
    local hand, rings = pointing_hand(from), { ring(start, colours.accent), ring(target, colours.accent) }
    return {
        rings,
        trail,
        hand,
        beat { example.look, show({ rings[1], hand }, { how = "fade" }) },
        beat {
            example.join,
            move(hand, merged(to, { time = seconds, ease = "linear" })),
            show(trail, { how = "fade", time = 0.1, stagger = seconds / count }),
            show(rings[2], { how = "fade", delay = seconds }),
            hide(hand, { delay = seconds + 0.2 }),
            pause = 1,
        },
        beat { hide { trail, rings }, pause = 0 },
    }
end

--- The cards by their numbers, and those numbers in rising order.
local function indexed(cards)
    local by_number, numbers = {}, {}
    for index, current in ipairs(cards) do
        by_number[current.number], numbers[index] = current, current.number
    end
    table.sort(numbers)
    return by_number, numbers
end

--- joining_lines {
--     title, sentence, opening = "spoken line", closing = "spoken line",
--     starts = join_cards, targets = join_cards,   pairs share a number; a target may be spare
--     backdrop = nodes, panels = { info_panel, ... },
--     example = { number, look = "spoken at its start", join = "spoken as the line is drawn" },
--     read_starts, read_targets = function(number): words that the opening says for each card,
--     praise = function(number): the shown and the spoken words for a right line,
--     proof = function(number): a face that a rightly joined start card then shows,
--     hint = "shown and spoken for a wrong line",
--     stems = { "box", "hit_box" },                of the cards' names, numbered in rising order
-- }
function joining_lines(options)
    check_keys(
        "joining_lines",
        options,
        "title sentence opening closing starts targets backdrop panels example "
            .. "read_starts read_targets praise proof hint stems"
    )
    local starts, targets = flattened(options.starts), flattened(options.targets)
    local start_of, paired = indexed(starts)
    local target_of, offered = indexed(targets)
    local start_stem, target_stem = table.unpack(options.stems or { "box", "hit_box" })

    local cards, looks = {}, {}
    for index, number in ipairs(paired) do
        local start, target = start_of[number], target_of[number] or fail("%d has no target", number)
        cards[index] = { clip { start, name = start_stem .. index }, clip { target, name = target_stem .. index } }
        looks[index] = right_look(start, target, options)
    end
    for _, number in ipairs(offered) do
        if not start_of[number] then
            table.insert(cards, clip { target_of[number], name = target_stem .. #cards + 1 })
        end
    end
    table.insert(looks, wrong_look(options.hint))

    local example = options.example
    return slide {
        title = options.title,
        options.backdrop,
        cards,
        scene {
            sentence = options.sentence,
            inert = true,
            beat { options.opening },
            options.read_starts and reading(starts, options.read_starts),
            options.read_targets and reading(targets, options.read_targets),
            worked_example(start_of[example[1]], target_of[example[1]], example),
            beat { way_on_when("you have joined them all", "slide") },
            beat { options.closing },
        },
        clip {
            each(looks, function(look, index)
                return with(look, { from = index + 1, to = index + 1 })
            end),
            name = "line_mov1",
            frames = #looks + 1,
            holds = { 1 },
            inert = true,
        },
        marker { name = "pencil", width = 4 },
        panel_row(options.panels),
    }
end

--- Four large cards over five numerals: the `starts` and `targets` of `joining_lines`.
function cards_over_numerals(options)
    check_keys("cards_over_numerals", options, "cards face numerals")
    local middle = stage.middle
    return join_cards(merged(options.cards, {
        face = options.face,
        width = 240,
        height = 164,
        x = middle,
        y = 246,
        across = 262,
        dots = { "bottom" },
    })),
        join_cards(merged(options.numerals, {
            face = numeral_face(46),
            width = 140,
            height = 76,
            x = middle,
            y = 466,
            across = 200,
            dots = { "top" },
        }))
end

--- The face of a large card that shows a number's blocks.
function blocks_face(number)
    return blocks { number, name = "blocks", size = 13.5, y = -4 }
end

--- The `praise` that says what a number is made of.
function tens_and_ones_praise(number)
    return ("%s make %d."):format(coloured_tens_and_ones(number), number),
        ("Yes! %s make %s."):format(tens_and_ones(number), number_name(number))
end
