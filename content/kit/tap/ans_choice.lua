-- An answer choice: two or three cards, each a number with its blocks. A card keeps its feedback
-- within its own edges, since any of them may show at the same time.

local card_y, card_height = 326, 348
local reason_height = 76

local function card_face(width, edge, thickness)
    return box {
        width = width,
        height = card_height,
        radius = 24,
        fill = colours.white,
        stroke = edge,
        thickness = thickness,
        lip = edge,
    }
end

--- The card of one answer, whose blocks are compared with those of `rival` once it is tapped.
local function answer_card(answer, rival, look, width)
    check_keys("an answer", answer, "why say")
    local number = answer[1]
    local only_ones = math.max(number, rival) < 10
    local shown =
        compared_blocks { number, beside = rival, size = only_ones and 25 or 18, y = only_ones and -100 or -66 }
    local written = numeral { number, size = 120, y = 100 }
    local verdict = mark { look, size = 56, x = width / 2 - 40, y = 40 - card_height / 2 }
    -- The reason is true on a wrong card too, so it does not take the colour of the cross.
    local paper, ink = colours.tray, colours.ink
    if look == "right" then
        paper, ink = colours.right, colours.white
    end
    local reason = group {
        box { width = width - 5, height = reason_height - 5, radius = 21, fill = paper },
        text { answer.why, size = 24, colour = ink, width = width - 20, lines = 2 },
        y = (card_height - reason_height) / 2,
    }
    return {
        idle = {
            card_face(width, lighter(colours.lesson, 0.45), 3),
            piece(shown, { shown.rods, shown.cubes }),
            written,
        },
        shown = scene {
            card_face(width, colours[look], 5),
            shown,
            written,
            reason,
            verdict,
            look == "right" and star_burst { radius = 130, y = -50 },
            beat {
                sound = effects[look],
                show(verdict, { time = 0.25 }),
                move(written, { y = 64, scale = 0.55, time = 0.3 }),
                show(reason, { how = "fade", time = 0.3 }),
                pause = 0.1,
            },
            beat {
                answer.say,
                show(shown.marks, { how = "fade", stagger = 0.3 }),
                pulse(written[deciding_place(number, rival)], { by = 1.35, delay = 1, time = 1 }),
            },
            look == "right" and beat { way_on.step },
        },
    }
end

--- ans_choice { { 8, why = "shown", say = "spoken" }, ..., title, of, ask = "spoken",
--               seek = "greater" | "greatest" | "smaller" | "smallest", wiring_frame = 86 }
-- The cards glide in until the wiring frame, from which they take taps.
function ans_choice(options)
    check_keys("ans_choice", options, "title of ask seek wiring_frame")
    local count, last = #options, options.wiring_frame
    local width = count == 2 and 440 or 332
    local ranked = each(options, function(answer)
        return answer[1]
    end)
    table.sort(ranked, function(a, b)
        return (options.seek:find("^great") and a - b or b - a) > 0
    end)

    local places = {}
    local cards = each(options, function(answer, index)
        local x = stage.middle + spread(index, count, count == 2 and 490 or 352)
        local right = answer[1] == ranked[1]
        local faces = answer_card(answer, ranked[right and 2 or 1], right and "right" or "wrong", width)
        places[index] = well { width = width - 12, height = card_height - 12, x = x, y = card_y }
        return feedback_clip(merged(faces, {
            name = "ans_" .. index,
            x = card.right + width / 2 + 4,
            y = card_y,
            keys = { { 1 + (index - 1) * last // (count + 1) }, { (index + 1) * last // (count + 1), x = x } },
            window = { card.left, card.top, card.right, card.bottom },
        }))
    end)
    return slide {
        title = options.title,
        of = options.of,
        clip { places, name = "bg" },
        key_sentence(("Tap the {lesson|%s} number."):format(options.seek)),
        cards,
        frames = last,
        sounds = { voice(options.ask) },
    }
end
