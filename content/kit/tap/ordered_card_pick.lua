-- Cards to be tapped from smallest to greatest. Each right card flies into a growing row.

local card_width, card_height, row_scale = 132, 76, 0.72
local row_y, feedback_y = 376, 495

local function slot_x(rank)
    return stage.middle + spread(rank, 10, 103)
end

--- The owl's words. A hint or praise is the longer, and covers the prompt beneath it.
local function owl_bubble(words, look)
    return bubble { words, mark = look, size = 26, width = 700, lines = 1, x = 132, y = feedback_y, inert = true }
end

--- The last card also brings the praise, and a trophy for the space that the cards have left.
local function number_card(number, index, rank, praise)
    local size = { width = card_width, height = card_height, size = 48 }
    local home = { x = stage.middle + spread((index - 1) % 5 + 1, 5, 180), y = 186 + (index - 1) // 5 * 92 }
    local flying = tile(merged(size, home, { number, look = "right" }))
    local prize = praise
        and {
            picture { "trophy", size = 160, x = stage.middle, y = 238, inert = true },
            picture { "glowing-star", size = 84, x = stage.middle - 160, y = 250, rotation = -12, inert = true },
            picture { "glowing-star", size = 84, x = stage.middle + 160, y = 250, rotation = 12, inert = true },
        }
    local well_done = praise and owl_bubble(praise[1], "right")
    return feedback_clip {
        name = index == 1 and "ans" or "ans_" .. index,
        idle = tile(merged(size, home, { coloured_digits(number) })),
        shown = scene {
            flying,
            prize,
            well_done,
            beat { move(flying, { x = slot_x(rank), y = row_y, scale = row_scale, hop = 40, time = 0.6 }), pause = 0 },
            beat { spoken_number(number) },
            praise
                and beat { show(prize, { stagger = 0.15 }), show(well_done, { how = "fade" }), sound = effects.cheer },
            praise and { beat { praise.say, wiggle(prize) }, beat { way_on.slide } },
        },
    }
end

--- A feedback that comes, stays for some seconds, and leaves the screen as it was.
local function passing(node, seconds)
    return scene { node, beat { show(node, { how = "fade", time = 0.15 }), pause = seconds }, beat { hide(node) } }
end

--- The hint is spoken only once the low note has rung out, so the tap itself starts just an effect.
local function wrong_feedback(hint)
    local spoken_at = frame_rate
    return feedback_clip {
        name = "Q_1",
        inert = true,
        sound = effects.wrong,
        shown = {
            passing(owl_bubble(hint[1], "wrong"), 7),
            group { frames = spoken_at, holds = { spoken_at }, sounds = { [spoken_at] = voice(hint.say) } },
        },
    }
end

local function right_feedback()
    local yes = group {
        mark { "right", size = 52, x = -40 },
        text { "Yes!", size = 32, colour = colours.right, x = 30 },
        x = 990,
        y = feedback_y,
    }
    return feedback_clip { name = "Q_2", inert = true, sound = effects.right, shown = passing(yes, 0.6) }
end

local function empty_row()
    local caption = { size = 24, colour = colours.lesson, y = row_y + 54 }
    return {
        box { width = 1058, height = 118, radius = 20, fill = colours.wash, x = stage.middle, y = row_y + 15 },
        each(range(1, 10), function(rank)
            return well { width = 88, height = 52, x = slot_x(rank), y = row_y }
        end),
        text(merged(caption, { "smallest", x = slot_x(1) })),
        line {
            { slot_x(1) + 70, caption.y + 2 },
            { slot_x(10) - 70, caption.y + 2 },
            head = true,
            stroke = colours.lesson,
            thickness = 3,
        },
        text(merged(caption, { "greatest", x = slot_x(10) })),
    }
end

--- ordered_card_pick { title, sentence, say = "the spoken task", cards = { ten numbers },
--                      prompts = { first, next, last },
--                      hint = { "shown", say = "spoken" }, praise = { "shown", say = "spoken" } }
-- The cards are `ans` to `ans_10`, and lie in that order in two rows of five.
function ordered_card_pick(options)
    check_keys("ordered_card_pick", options, "title sentence say cards prompts hint praise")
    local cards = each(options.cards, function(number, index)
        local rank = 1
        for _, other in ipairs(options.cards) do
            rank = rank + (other < number and 1 or 0)
        end
        return number_card(number, index, rank, rank == #options.cards and options.praise)
    end)
    local labels = {}
    local prompts = each(cards, function(_, step)
        labels[step == 1 and "a" or "a" .. step] = step
        return group {
            highlight { width = 88, height = 52, radius = 14, x = slot_x(step), y = row_y },
            text { "?", size = 34, x = slot_x(step), y = row_y },
            owl_bubble(options.prompts[step == 1 and "first" or step == #cards and "last" or "next"]),
            from = step,
            to = step,
        }
    end)
    return slide {
        title = options.title,
        -- On the root, so that reload does not say the task again.
        scene { sentence = options.sentence, beat { options.say } },
        clip {
            empty_row(),
            owl { size = 80, x = 84, y = feedback_y },
            prompts,
            cards,
            wrong_feedback(options.hint),
            right_feedback(),
            corner_reload {},
            step_buttons { reload = false },
            name = "Main",
            symbol = "Main",
            frames = #cards,
            labels = labels,
        },
    }
end
