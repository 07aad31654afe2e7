-- What a pair is; then each number from 1 to 10 pairs up, and turns out even or odd.

local function what_a_pair_is()
    local function place(index, first, second)
        local lone = not second
        local parts = {
            loop = pair_loop { width = 240, height = 200, lone = lone, y = 290 },
            first = with(first, { x = -54, y = lone and 290 or 226 }),
            second = second and with(second, { x = 54, y = 370 }),
            caption = text { lone and "{odd|left over}" or "{even|a pair}", size = 32, y = 432 },
        }
        local where = { x = stage.middle + spread(index, 4, 262) }
        return piece(where, { parts.loop, parts.first, parts.second, parts.caption }, parts)
    end
    local function meeting(words, pair)
        return beat {
            words,
            move({ pair.first, pair.second }, { y = 290, time = 0.9 }),
            show({ pair.loop, pair.caption }, { how = "fade", on = "pair" }),
        }
    end
    local red_sock, boot = sock { "red", size = 130 }, picture { "hiking-boot", size = 104 }
    local socks, boots = place(1, red_sock, red_sock), place(2, boot, boot)
    local friends = place(3, picture { "duck", size = 104, mirrored = true }, picture { "frog", size = 96 })
    local single = place(4, sock { "green", size = 130 })
    return step {
        label = "sl1",
        frames = { 1, 195 },
        sentence = "Two things make a pair.",
        socks,
        boots,
        friends,
        single,
        meeting("Two socks make a pair.", socks),
        meeting("Two boots make a pair.", boots),
        meeting("Any two can make a pair, like a duck and a frog.", friends),
        beat {
            "This sock has no partner. It is left over.",
            sentence = "Two things make a pair. One alone is left over.",
            wiggle(single.first),
            show({ single.loop, single.caption }, { how = "fade", on = "no partner" }),
        },
    }
end

local strip_y = 474

local function strip_x(number)
    return stage.middle + spread(number, 10, 66)
end

--- The numbers to 10, coloured as far as they have been tried.
local function strip(tried)
    return each(range(1, 10), function(number)
        local badge = { number, radius = 25, x = strip_x(number), y = strip_y }
        return number <= tried and parity_badge(badge) or number_badge(merged(badge, { fill = colours.tray }))
    end)
end

--- pairing { count, "picture", "what they are called", frames, opening, finding, verdict }
local function pairing(options)
    local count, thing, called = table.unpack(options)
    local parity, y = parity_of(count), 292
    local pairs_x, verdict_x = stage.middle - 120, stage.middle + (count + 1) // 2 * 70 + 30
    local function in_line(index)
        return { x = stage.middle - pairs_x + spread(index, count, math.min(130, 1030 / count)), y = -14 }
    end
    local things = picture_pairs { thing, count = count, size = 96, start = in_line, x = pairs_x, y = y }
    local counting = each(range(1, count), function(index)
        return text { index, size = 32, x = pairs_x + in_line(index).x, y = y + 66 }
    end)
    local written = text { count, size = 140, colour = colours[parity], x = verdict_x, y = y - 44 }
    local tag = parity_tag { parity, size = 40, x = verdict_x, y = y + 78 }
    local badge = parity_badge { count, radius = 25, x = strip_x(count), y = strip_y }
    return step {
        label = "sl" .. count + 1,
        frames = options.frames,
        sentence = ("%d %s. Can we make pairs?"):format(count, called),
        strip(count - 1),
        things,
        counting,
        written,
        tag,
        badge,
        beat {
            options.opening,
            move(things.items, { hop = 18, time = 0.4, stagger = 0.25 }),
            show(counting, { stagger = 0.25 }),
        },
        beat { sound = effects.pop, hide(counting), things.pair_up(0.45), pause = 0.2 },
        beat {
            options.finding,
            things.left_over
                    and { show(things.lone_loop, { how = "fade" }), wiggle(things.left_over, { on = "left" }) }
                or move(things.items, { hop = 10, time = 0.4, stagger = 0.08 }),
        },
        beat {
            options.verdict or ("So %s is %s."):format(number_name(count), parity),
            sentence = (things.left_over and "One is left over. " or "None is left over. ") .. parity_sentence(count),
            show(written),
            show({ tag, badge }, { on = parity }),
        },
    }
end

local function side_by_side()
    local middles = { even = 294, odd = 836 }
    local function side(parity, caption)
        local x = middles[parity]
        return {
            box { width = 492, height = 68, radius = 34, fill = lighter(colours[parity], 0.82), x = x, y = 468 },
            parity_tag { parity, size = 32, x = x - 110, y = 190 },
            text { caption, colour = colours[parity], align = "left", x = x - 32, y = 190 },
        }
    end
    local sides = {
        side("even", "none left over"),
        side("odd", "one left over"),
        line { { stage.middle, 166 }, { stage.middle, 500 }, stroke = colours.rule },
    }
    local towers = each(range(1, 10), function(number)
        return group {
            pair_tower { number, pitch = 38 },
            parity_badge { number, radius = 27, y = 38 },
            x = stage.middle + spread(number, 10, 100),
            y = 430,
        }
    end)
    local function reading(first)
        return each(range(first, 10, 2), function(number)
            return beat { spoken_number(number), pulse(towers[number], { by = 1.1, time = 0.5 }), pause = 0.15 }
        end)
    end
    return step {
        label = "sl12",
        frames = { 530, 550 },
        sentence = "Odd and even take turns.",
        sides,
        towers,
        beat { "Odd and even take turns as we count.", move(towers, { hop = 16, time = 0.4, stagger = 0.22 }) },
        beat {
            "Let us sort them.",
            sentence = "Every number is {even|even} or {odd|odd}.",
            each(towers, function(tower, number)
                local x = middles[parity_of(number)] + spread((number + 1) // 2, 5, 98)
                return move(tower, { x = x, hop = number % 2 * 50, time = 1.4 })
            end),
            show(sides, { how = "fade", delay = 1.4 }),
        },
        beat { "Even numbers have none left over." },
        reading(2),
        beat { "Odd numbers have one left over." },
        reading(1),
    }
end

return step_slide {
    title = "Making pairs",
    symbol = "main_1",
    steps = {
        what_a_pair_is(),
        pairing {
            1,
            "penguin",
            "penguin",
            frames = { 196, 254 },
            opening = "Here is one penguin. Can it make a pair?",
            finding = "No. It has no partner. It is left over.",
            verdict = "When one is left over, the number is odd. One is an odd number.",
        },
        pairing {
            2,
            "cat-face",
            "cats",
            frames = { 255, 318 },
            opening = "Here are two cats. Can they make a pair?",
            finding = "Yes! Each cat has a partner.",
            verdict = "When none is left over, the number is even. Two is an even number.",
        },
        pairing {
            3,
            "turtle",
            "turtles",
            frames = { 319, 376 },
            opening = "Here are three turtles. Let us pair them up.",
            finding = "They make one pair, and one turtle is left over.",
        },
        pairing {
            4,
            "butterfly",
            "butterflies",
            frames = { 377, 396 },
            opening = "Four butterflies look for partners.",
            finding = "They make two pairs. None is left over.",
        },
        pairing {
            5,
            "tropical-fish",
            "fish",
            frames = { 397, 432 },
            opening = "Here are five fish. Will they all find a partner?",
            finding = "They make two pairs, but one fish is left over.",
        },
        pairing {
            6,
            "front-facing-baby-chick",
            "chicks",
            frames = { 433, 449 },
            opening = "Six chicks line up, two by two.",
            finding = "They make three pairs. Every chick has a partner.",
        },
        pairing {
            7,
            "lady-beetle",
            "beetles",
            frames = { 450, 477 },
            opening = "Here are seven beetles. What do you think will happen?",
            finding = "They make three pairs, and one beetle is left over.",
        },
        pairing {
            8,
            "strawberry",
            "strawberries",
            frames = { 478, 498 },
            opening = "Here are eight strawberries. Let us take two at a time.",
            finding = "They make four pairs. None is left over.",
        },
        pairing {
            9,
            "teddy-bear",
            "bears",
            frames = { 499, 508 },
            opening = "Here are nine bears. Is nine even, or odd? Have a guess.",
            finding = "They make four pairs, and one bear is left over.",
        },
        pairing {
            10,
            "tulip",
            "flowers",
            frames = { 509, 529 },
            opening = "Last of all, here are ten flowers. Will one be left over?",
            finding = "No. They make five pairs. Every flower has a partner.",
        },
        side_by_side(),
    },
    panels = {
        info_panel {
            kind = "goals",
            symbol = "LO_mov_8",
            open = -163,
            "Put up to ten things in pairs, and see whether one is left over.",
            "Call a number {even|even} when none is left over, and {odd|odd} when one is.",
            "Notice that odd and even take turns as we count.",
        },
    },
}
