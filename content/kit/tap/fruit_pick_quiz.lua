-- The fruit quiz: a question on each frame, whose five fruits drop onto a shelf.

local shelf_y = 374
local drop_from = 240
local fruit_size = 124
local tag_y = 412
local owl_x, owl_y = 250, 476

--- The behaviour moves on at this frame of the right fruit.
local answer_frames = 32

--- Two kinds of answer clip have a name for their picture.
local picture_names = { fruit_12_35 = "fruit_1", fruit_13_30 = "fruit_9" }

--- The right fruit jumps for joy, and shows its place and a tick.
local function answer_clip(fruit, question)
    return {
        star_burst { radius = 130, from = 2, afresh = true },
        with(fruit, {
            name = picture_names[question.symbol],
            keys = { { 2 }, { 8, y = -30 }, { 20, y = 0, ease = "bounce" } },
        }),
        group {
            mark { "right", size = 52, x = 52, y = -52 },
            place_tag { question.place, size = 26, y = tag_y - 311 },
            from = 2,
            inert = true,
        },
        symbol = question.symbol,
        frames = answer_frames,
        sounds = { [2] = effects.right },
    }
end

--- After a wrong tap the owl gives its hint and asks again, and the places are counted off from the
-- arrow. The clip outlasts its voice, since the behaviour silences it only while it plays.
local function hint_clip(question, counted_xs)
    local advice = question.hint or "Count from the arrow."
    local hint = question.hint or "Not that one. " .. advice
    local spoken = ("Not that one. %s %s"):format(advice, without_colours(question.ask))
    local frames = math.ceil((native.seconds_to_say(spoken) + 2) * frame_rate)
    local function fading(node, from)
        return with(node, { from = from, keys = { { frames - 12 }, { frames, opacity = 0 } } })
    end
    return clip {
        fading(bubble { hint, mark = "wrong", lines = 1, x = owl_x + 50, y = owl_y }, 2),
        each(counted_xs, function(x, place)
            return fading(place_tag { place, size = 26, x = x, y = tag_y }, 12 * place)
        end),
        name = "message_mov",
        frames = frames,
        holds = { 1 },
        -- It is played from frame 2 or from frame 3.
        sounds = { [3] = voice(spoken, effects.wrong) },
        inert = true,
    }
end

local function question_nodes(question, number)
    check_keys("a fruit question", question, "ask say hint place from xs symbol")
    local side = question.from or "left"
    local counted_xs = slice(question.xs, 1)
    table.sort(counted_xs, function(a, b)
        return side == "left" and a < b or side == "right" and a > b
    end)
    return {
        clip {
            text { question.ask, size = 38, width = 1040 },
            name = "heading_mov" .. (number > 1 and math.min(number, 5) or ""),
            x = stage.middle,
            y = card.sentence_y,
        },
        counting_arrow { side, x = side == "left" and 96 or 1064, y = 318 },
        each(question, function(name, index)
            local fruit, x = picture { name, size = fruit_size }, question.xs[index]
            local body = x == counted_xs[question.place] and answer_clip(fruit, question) or { fruit }
            return clip(merged(body, { name = "fruit_" .. 5 * (number - 1) + index, x = x, y = drop_from }))
        end),
        hint_clip(question, counted_xs),
    }
end

--- A meadow that overhangs the card; the behaviour trims it to the card's outline.
local function backdrop()
    return {
        clip {
            path {
                "M0 366Q170 316 400 350T800 352T1130 350V550H0z",
                bounds = { 0, 310, stage.width, 550 },
                fill = lighter(colours.grass, 0.6),
            },
            picture { "basket", size = 84, x = 996, y = 478 },
            each({ { 66, 494 }, { 108, 480 }, { 1072, 494 } }, function(at)
                return picture { "tulip", size = 52, x = at[1], y = at[2] }
            end),
            name = "bg_mov",
        },
        clip {
            large_box { width = card.width, height = card.height, radius = card.radius, fill = colours.white },
            name = "mask_mov",
            x = stage.middle,
            y = card.y,
        },
    }
end

--- fruit_pick_quiz { title, question, ... }, where a question is
--   { five pictures, xs = { where each lands }, ask = "shown and spoken", say = "spoken before it",
--     place = that of the right fruit, from = "left" or "right", hint, symbol = the right fruit's }
function fruit_pick_quiz(options)
    check_keys("fruit_pick_quiz", options, "title")
    return slide {
        title = options.title,
        frames = #options,
        backdrop(),
        box { width = 920, height = 16, fill = "#B9824B", x = 595, y = shelf_y },
        owl { size = 88, x = owl_x, y = owl_y },
        each(options, function(question, number)
            return each(flattened { question_nodes(question, number), progress_dots(number, #options) }, function(node)
                return with(node, { from = number, to = number })
            end)
        end),
        sounds = each(options, function(question)
            return voice(question.say .. " " .. without_colours(question.ask))
        end),
    }
end
