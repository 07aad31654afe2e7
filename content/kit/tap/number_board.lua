-- The boards of fifty boxes, on which the even or the odd numbers are marked. A hub may leave many
-- copies of one running, so a box is made of as few nodes as will do.

local width, height, lip = 88, 62, 4
local landing_frames = 9

local function place_of(index)
    return stage.middle + spread((index - 1) % 10 + 1, 10, 98), 184 + (index - 1) // 10 * 72
end

--- The places that wait for the boxes, as one drawing.
local function empty_places()
    local left, top = place_of(1)
    local right, bottom = place_of(50)
    local outlines = each(range(1, 50), function(index)
        local x, y = place_of(index)
        return ('<rect x="%g" y="%g" width="%d" height="%d" rx="14"/>'):format(
            x - width / 2,
            y - height / 2,
            width,
            height
        )
    end)
    return drawing {
        svg = ('<g fill="%s">%s</g>'):format(colours.tray, table.concat(outlines)),
        bounds = { left - width / 2, top - height / 2, right + width / 2, bottom + height / 2 },
    }
end

--- It lies over the box's face, so that its ring shows on a marked box too.
local function body()
    return clip {
        area { width = width + 4, height = height + lip + 2, y = lip / 2 },
        box {
            width = width,
            height = height + lip,
            radius = 14,
            stroke = colours.accent,
            thickness = 5,
            y = lip / 2,
            inert = true,
            from = 2,
            to = 12,
            keys = { { 2, opacity = 0.4 }, { 7, opacity = 1 }, { 12, opacity = 0 } },
        },
        name = "button_body",
        frames = 13,
        labels = { button_over = 2, button_out = 8 },
        holds = { 1, 7, 13 },
    }
end

local function number_box(index, number, arrival)
    local x, y = place_of(index)
    local function face(fill, edge, span)
        local paint = { fill = fill, stroke = edge, thickness = 2, lip = edge }
        return box(merged(paint, span, { width = width, height = height, radius = 14 }))
    end
    return clip {
        face(colours.white, lighter(colours.lesson, 0.45), { to = 1 }),
        text { number, size = 34, to = 1 },
        face(colours.right, darker(colours.right, 0.25), { from = 2 }),
        text { number, size = 34, colour = colours.white, x = -5, y = 2, from = 2 },
        icon { "tick", size = 20, colour = colours.white, x = 30, y = -19, from = 2 },
        body(),
        name = "numMC_" .. index,
        frames = 2,
        holds = { 1, 2 },
        sounds = { [2] = effects.right },
        x = x,
        from = arrival,
        afresh = true,
        keys = { { arrival, y = y - 18, opacity = 0.3 }, { arrival + landing_frames, y = y, opacity = 1 } },
    }
end

--- number_board { title, sentence, say, first = 1 or 51, build_up = its frames, reload = false,
--                way = "step", "slide" or "lesson": where the learner goes on to }
function number_board(options)
    check_keys("number_board", options, "title sentence say first build_up reload way")
    local frames = options.build_up
    local boxes = each(range(1, 50), function(index)
        return number_box(index, options.first + index - 1, 1 + (index - 1) * (frames - landing_frames - 1) // 49)
    end)
    return slide {
        title = options.title,
        of = 2,
        key_sentence(options.sentence),
        clip {
            with(empty_places(), { to = frames - 1 }),
            boxes,
            name = "main_movie",
            symbol = "box_animation_1",
            frames = frames,
        },
        options.reload and corner_reload {},
        -- On the root, so that a reload leaves the line playing.
        sounds = { voice(options.say .. " " .. way_on_when("you have found them all", options.way)) },
    }
end
