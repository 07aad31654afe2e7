-- The number hunt: twenty numbered eggs, of which the even or the odd ones hatch when tapped.

local function shell(fill, edge)
    return path {
        "M0 -52C26 -52 45 -14 45 10C45 36 25 50 0 50C-25 50 -45 36 -45 10C-45 -14 -26 -52 0 -52z",
        bounds = { -45, -52, 45, 50 },
        fill = fill,
        stroke = edge,
    }
end

local function egg(number, place)
    return piece(place, { shell(colours.white, "#A8916A"), text { number, size = 44, y = 6 } })
end

--- What covers an egg once it is found, and the actions that bring it there.
local function hatched(number, animal, place)
    local young = picture { animal, size = 56, x = -44, y = -34 }
    local tick = mark { "right", size = 32, x = 36, y = -32 }
    local found = piece(place, {
        shell(colours.right, darker(colours.right, 0.25)),
        text { number, size = 44, colour = colours.white, y = 6 },
        young,
        tick,
    })
    return found, { show(tick), show(young, { delay = 0.1 }), wiggle(young) }
end

--- In rows of nine, seven and four, clear of start, play again and the cross of an open panel.
local places = {}
for row, columns in ipairs { range(-4, 4), range(-3, 3), { -3, -2, 2, 3 } } do
    for _, column in ipairs(columns) do
        places[#places + 1] = { x = stage.middle + 118 * column, y = 344 + spread(row, 3, 116) }
    end
end

--- Code takes the clips with even names for the right ones.
local function eggs(options)
    local next_name = { [true] = 2, [false] = 1 }
    return each(options.numbers, function(number, index)
        local right = parity_of(number) == options.find
        local name = next_name[right]
        next_name[right] = name + 2
        local found, hatching = hatched(number, options.animal, {})
        local said = ("%s is %s."):format(capitalised(number_name(number)), options.find)
        return clip(merged(places[index], {
            egg(number, { name = "numMC_" .. name }),
            right and scene {
                found,
                beat { hatching, sound = effects.right, pause = 0 },
                beat { said },
                from = 2,
                inert = true,
            },
            name = "num_" .. name,
            frames = 2,
            holds = { 1, 2 },
        }))
    end)
end

--- The rule, and then a hand that tries it on a right and a wrong example.
local function rules(options)
    local digits, rule = last_digits(options.find)
    local endings = each(digits, function(digit, index)
        return parity_badge { digit, radius = 42, x = stage.middle + spread(index, 5, 104), y = 204 }
    end)
    local right, wrong = table.unpack(options.examples)
    local right_place, wrong_place = { x = 455, y = 356, scale = 1.3 }, { x = 675, y = 356, scale = 1.3 }
    local right_egg, wrong_egg = egg(coloured_digits(right), right_place), egg(coloured_digits(wrong), wrong_place)
    local found, hatching = hatched(right, options.animal, right_place)
    local hand = pointing_hand { x = 360, y = 410 }
    local right_name = parity_tag { parity_of(right), size = 28, x = 306, y = 344 }
    local wrong_name = parity_tag { parity_of(wrong), size = 28, x = 812, y = 344 }
    local guide = owl { size = 170, x = 156, y = 370 }
    return scene {
        sentence = rule,
        endings,
        guide,
        right_egg,
        wrong_egg,
        found,
        right_name,
        wrong_name,
        hand,
        beat { ("Let us hunt for %s numbers!"):format(options.find), wiggle(guide) },
        beat { rule, pulse(endings, { on = "in ", delay = 0.1, stagger = 0.45 }) },
        beat {
            parity_reason(right) .. " So I tap it!",
            pulse(endings[right % 10 // 2 + 1], { on = "ends" }),
            show(right_name, { on = "It is" }),
            show(hand, { how = "fade", on = "It is" }),
            move(hand, { x = 416, y = 380, on = "So" }),
            pause = 0,
        },
        beat { show(found, { how = "fade", time = 0.1 }), hatching, hide(hand), sound = effects.right },
        beat {
            parity_reason(wrong) .. " So I leave it.",
            show(wrong_name, { on = "It is" }),
            wiggle(wrong_egg, { on = "leave" }),
        },
        beat {
            ("You have one minute. %s Now tap the green button to start."):format(after_the_game),
            sentence = ("Find ten %s numbers in one minute."):format(options.find),
        },
        to = 1,
        inert = true,
    }
end

--- number_hunt { find = "even" or "odd", numbers = { twenty, as they lie }, examples = { right, wrong },
--                animal = picture, ground = colour, ornament = picture, panel = info_panel }
function number_hunt(options)
    check_keys("number_hunt", options, "find numbers examples animal ground ornament panel")
    local _, rule = last_digits(options.find)
    local function land(top)
        return group {
            ground(top, options.ground),
            picture { options.ornament, size = 76, x = 68, y = 486 },
            picture { options.ornament, size = 76, x = 1062, y = 486, mirrored = true },
        }
    end
    return slide {
        title = ("Find the %s numbers"):format(options.find),
        on_frames(1, 1, { land(380), start_button {} }),
        rules(options),
        on_frames(2, 2, {
            land(156),
            key_sentence(("Tap all the {%s|%s} numbers."):format(options.find, options.find)),
            game_clock("1:00"),
            game_score(),
            eggs(options),
            submit_button(),
        }),
        panel_row { options.panel },
        on_frames(2, 2, {
            result_panel {
                hint = rule,
                praise = ("You found all ten %s numbers."):format(options.find),
                out_of = 100,
                free = options.panel
                    and { x = panel_cross.x, y = bar.top - options.panel.height + panel_cross.below_top },
            },
        }),
        frames = 2,
        sounds = { [2] = voice(("Tap all ten %s numbers. Then tap the green tick."):format(options.find)) },
    }
end
