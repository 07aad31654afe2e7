-- Writing a place the short way: the numeral, and the last two letters of the word.

--- The word above its short form, with the actions that carry its ending down to the numeral.
local function shortening(place, word_size, short_size, x, y)
    local ending = ordinal_ending(place)
    local short_y = y + 0.5 * word_size + 0.85 * short_size
    local stem = text { ordinal_names[place]:sub(1, -3), size = word_size }
    local tail = text { ending, size = word_size, colour = colours.lesson }
    local digits = text { place, size = short_size }
    local copy = text { ending, size = short_size, colour = colours.lesson }
    local tail_x, short_x = x + stem.width / 2, x + digits.width / 2
    local underline =
        box { width = tail.width, height = word_size / 7, fill = colours.accent, x = tail_x, y = y + 0.58 * word_size }
    digits = with(digits, { x = x - copy.width / 2, y = short_y })
    copy = with(copy, { x = tail_x, y = y, scale = word_size / short_size })
    return {
        nodes = {
            underline,
            with(stem, { x = x - tail.width / 2, y = y }),
            with(tail, { x = tail_x, y = y }),
            digits,
            copy,
        },
        underline = underline,
        digits = digits,
        carry = {
            show(copy, { how = "fade", time = 0.1 }),
            move(copy, { x = short_x, y = short_y, scale = 1, time = 0.9 }),
        },
    }
end

local winners = {
    { animal = "horse", x = 290, height = 170 },
    { animal = "rabbit", x = 140, height = 125 },
    { animal = "dog", x = 440, height = 85 },
}

local function on_the_podium(place, frames, opening)
    local floor, word, ending = 490, ordinal_names[place], ordinal_ending(place)
    local animals, signs = {}, {}
    local podium = each(winners, function(winner, taken)
        local fill = taken == place and colours.accent or colours.tray
        local middle = floor - winner.height / 2
        animals[taken] = picture { winner.animal, size = 136, x = winner.x, y = floor - winner.height - 60 }
        signs[taken] = taken <= place and text { taken .. ordinal_ending(taken), size = 48, x = winner.x, y = middle }
            or nil
        return box {
            width = 146,
            height = winner.height,
            radius = 10,
            fill = fill,
            stroke = darker(fill, 0.2),
            x = winner.x,
            y = middle,
        }
    end)
    local short = shortening(place, 76, 140, 820, 230)
    local letters = ("%s and %s"):format(ending:sub(1, 1):upper(), ending:sub(2):upper())
    return step {
        label = "sl" .. place,
        frames = frames,
        sentence = ("How do we write {lesson|%s} the short way?"):format(word),
        podium,
        animals,
        signs,
        box { width = 480, height = 324, radius = 22, fill = colours.wash, x = 820, y = 328 },
        short.nodes,
        beat { opening, move(animals[place], { hop = 24 }) },
        beat {
            ("%s is place number %s. So we write the number %s."):format(
                capitalised(word),
                number_name(place),
                number_name(place)
            ),
            show(short.digits, { on = "write" }),
        },
        beat { ("The word ends with the letters %s."):format(letters), show(short.underline, { on = "letters" }) },
        beat { "Put them after the number.", short.carry },
        beat {
            ("It is shorter, but we still say %s."):format(word),
            sentence = ("We write %s as %d{lesson|%s}."):format(word, place, ending),
            show(signs[place], { on = word }),
            move(animals[place], { hop = 24, on = word }),
        },
    }
end

local function fourth_to_tenth()
    local cards, underlines = {}, {}
    local shorts = each(range(4, 10), function(place, index)
        local upper = index <= 4
        local x = stage.middle + (upper and spread(index, 4, 256) or spread(index - 4, 3, 256))
        local y = upper and 238 or 418
        local short = shortening(place, 40, 70, x, y - 44)
        cards[index] = box { width = 238, height = 164, radius = 20, fill = colours.wash, x = x, y = y }
        underlines[index] = short.underline
        return short
    end)
    return step {
        label = "sl4",
        frames = { 105, 169 },
        sentence = "These words all end in {lesson|th}.",
        cards,
        each(shorts, function(short)
            return short.nodes
        end),
        beat {
            "From fourth to tenth, every word ends with the letters T and H.",
            show(underlines, { on = "letters", stagger = 0.2 }),
        },
        beat { "So we write the number, and then those two letters." },
        each(shorts, function(short, index)
            return beat { capitalised(ordinal_names[index + 3]) .. ".", show(short.digits), short.carry, pause = 0.1 }
        end),
        beat {
            "Only first, second and third have other endings.",
            sentence = "From 4{lesson|th} to 10{lesson|th}, write the number and {lesson|th}.",
        },
    }
end

return step_slide {
    title = "Writing the places",
    steps = {
        on_the_podium(1, { 1, 36 }, "The horse came first. There is a short way to write first."),
        on_the_podium(2, { 37, 62 }, "The rabbit came second. Let us write second the short way."),
        on_the_podium(3, { 63, 104 }, "The dog came third. Can you guess how we write third?"),
        fourth_to_tenth(),
    },
}
