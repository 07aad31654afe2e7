-- The counting game: twenty like counters, and a mat on which each is worth a ten or a one.

local first_board, second_board, last_frame = 15, 16, 25
local pitch = 66
local sides = {
    { title = "Tens", colour = "tens", x = 540 },
    { title = "Ones", colour = "ones_on_wash", x = 914 },
}
local mat_y, tray_x, tray_y = 255, 727, 440
local mat_size, counter_radius = { width = 358, height = 198 }, 29
local counter_extent = { 2 * counter_radius + 2, 2 * counter_radius + 2 }
local question = { x = 188, y = 255, width = 300, height = 198 }

local function counter(place, radius)
    local edge = darker(colours.accent, 0.3)
    return piece(place, {
        disc { radius = radius, fill = colours.accent, stroke = edge, thickness = 2 },
        disc { radius = radius * 0.62, fill = lighter(colours.accent, 0.4) },
    })
end

local function slot_place(side, index)
    return { x = side.x + spread((index - 1) % 5 + 1, 5, pitch), y = mat_y + 26 + spread((index + 4) // 5, 2, pitch) }
end

local function tray_place(index)
    return { x = tray_x + spread((index - 1) % 10 + 1, 10, 70), y = tray_y + spread((index + 9) // 10, 2, pitch) }
end

--- Its heading says in pictures what a counter is worth there.
local function mat_side(side)
    local colour, heading_y = colours[side.colour], mat_y - 70
    local worth = side.colour == "tens" and rod { size = 13, rotation = 90, x = 92 } or cube { size = 13, x = 34 }
    return {
        box(merged(mat_size, { radius = 20, fill = lighter(colour, 0.88), x = side.x, y = mat_y })),
        group {
            text { side.title, size = 30, colour = colour, x = -122 },
            counter({ x = -24 }, 14),
            text { "=", x = 8 },
            worth,
            x = side.x,
            y = heading_y,
        },
        each(range(1, 10), function(index)
            local paint = { radius = 26, fill = colours.white, stroke = lighter(colour, 0.5), thickness = 2 }
            return disc(merged(slot_place(side, index), paint))
        end),
    }
end

local function scenery()
    return group {
        box(merged(question, { radius = 20, fill = colours.white, stroke = colours.rule })),
        each(sides, mat_side),
        box { width = 732, height = 146, radius = 20, fill = colours.tray, x = tray_x, y = tray_y },
    }
end

--- The question, `written` on its card, and what is said of it. A hand shows the way to each side,
-- with a faint counter that does not stay.
local function asking(written, sentence, lines, span)
    local guide = owl { size = 136, x = question.x, y = tray_y }
    local hands = each(slice(lines, 2), function(_, index)
        return piece(tray_place(5 * index - 2), { counter({ opacity = 0.7 }, counter_radius), pointing_hand {} })
    end)
    return scene(merged(span, {
        sentence = sentence,
        written,
        guide,
        hands,
        beat { lines[1], pulse(written, { by = 1.08 }), wiggle(guide) },
        each(hands, function(shown, index)
            return beat {
                lines[index + 1],
                show(shown, { how = "fade" }),
                move(shown, merged(slot_place(sides[index], 1), { time = 1.2 })),
                hide(shown, { delay = 2 }),
            }
        end),
        beat { "Then tap the green tick." },
        inert = true,
    }))
end

--- Covers the question with its answer, which is seen through the result panel's veil.
local function success(name, number, onward)
    local answer = group {
        blocks { number, size = 13, y = -22 },
        text { ("%d and %d make %d"):format(number - number % 10, number % 10, number), size = 28, y = 72 },
    }
    local tick = mark { "right", size = 52, x = question.width / 2 - 14, y = 14 - question.height / 2 }
    return feedback_clip {
        name = name,
        x = question.x,
        y = question.y,
        inert = true,
        shown = scene {
            box {
                width = question.width,
                height = question.height,
                radius = 20,
                fill = colours.white,
                stroke = colours.right,
                thickness = 5,
            },
            answer,
            tick,
            star_burst { radius = 160 },
            beat { show(tick), sound = effects.cheer },
            beat { ("Well done! %s make %s."):format(tens_and_ones(number), number_name(number)) },
            beat { onward },
        },
    }
end

--- Everything that code uses, which each board places for itself.
local function board(number, asked, success_look, reload_name, from, to)
    local beneath = {
        game_clock("1:00"),
        corner_reload { name = reload_name },
        round_button {
            "tick",
            name = "submitBtn",
            fill = colours.right,
            colour = colours.white,
            x = stage.middle,
            y = bar.y,
        },
        each(sides, function(side, area_number)
            return {
                drop_marker(
                    merged(mat_size, { name = "drop_" .. area_number, item = counter_extent, x = side.x, y = mat_y })
                ),
                each(range(1, 10), function(index)
                    return marker(merged(slot_place(side, index), { name = "hit" .. 10 * (area_number - 1) + index }))
                end),
            }
        end),
        each(range(1, 20), function(index)
            return clip(merged(tray_place(index), { counter({}, counter_radius), name = "drag" .. index }))
        end),
    }
    local above = {
        success_look,
        result_panel {
            heading = "Not yet",
            mark = "wrong",
            hint = ("You need %s."):format(coloured_tens_and_ones(number)),
            praise = ("%s make %d."):format(coloured_tens_and_ones(number), number),
            free = reload_gap,
            dialog = "banner",
        },
    }
    return { on_frames(from, to, beneath), asked, on_frames(from, to, above) }
end

--- The counters arrive in their tray, one after the other.
local function lead_in()
    return each(range(1, 20), function(index)
        local place, first = tray_place(index), (index - 1) % 10 + 1
        local keys = { { first, y = place.y - 16 }, { first + 4, y = place.y } }
        return counter(merged(place, { from = first, to = first_board - 1, keys = keys }), counter_radius)
    end)
end

--- counting_game { 45, opening = "spoken words", tens = "spoken words", ones = "spoken words",
--                 onward = way_on.step }
-- The first board asks in digits, with the three lines given; the second asks in words.
function counting_game(options)
    check_keys("counting_game", options, "opening tens ones onward")
    local number, name, onward = options[1], number_name(options[1]), options.onward or way_on.step
    local place = { x = question.x, y = question.y }
    local in_digits = asking(
        numeral(merged(place, { number, size = 150 })),
        ("Drag counters to make %s."):format(coloured_digits(number)),
        { options.opening, options.tens, options.ones },
        { to = first_board }
    )
    local in_words = asking(
        text(merged(place, { name, size = 44, width = question.width - 24 })),
        ("Drag counters to make %s."):format(name),
        { ("Now the number is in words. Listen for its tens and its ones. Make %s."):format(name) },
        { from = second_board }
    )
    return slide {
        title = "Make the number",
        of = 5,
        clip {
            scenery(),
            -- Play again takes off the child at this depth, so it is one that shows nothing.
            clip { from = second_board },
            lead_in(),
            board(number, in_digits, success("right", number, onward), "reloadBtn", first_board, first_board),
            board(number, in_words, success("sright", number, onward), "reloadBtn1", second_board, last_frame),
            name = "all2",
            symbol = "all2_1",
            frames = last_frame,
            labels = { p1 = second_board },
        },
    }
end
