-- Buttons, and the hover segments that behaviours play on them.

--- hover_button { face, ..., name, labels = { "enter", "leave" }, width, height, swell = 1.08 }
-- The face swells from the first label and settles from the second. What can be touched stays the
-- same all the while. Without `labels` the button has no hover look.
function hover_button(options)
    check_piece("hover_button", options, "labels width height swell")
    local touchable = area { width = options.width, height = options.height }
    local face = group { flattened(options), inert = true }
    if not options.labels then
        return clip(merged(placement(options), { face, touchable }))
    end
    local swell = options.swell or 1.08
    return clip(merged(placement(options), {
        with(face, { keys = { { 1 }, { 7, scale = swell }, { 13, scale = 1 } } }),
        touchable,
        frames = 13,
        labels = { [options.labels[1]] = 2, [options.labels[2]] = 8 },
        holds = { 1, 7, 13 },
    }))
end

--- What tells a learner who cannot read which button goes on.
way_on = {
    step = "When you are ready, tap the white arrow.",
    slide = "When you are ready, tap the yellow arrow.",
    lesson = "That is the end of this lesson. Tap the little house to pick another.",
}

--- The same for an exercise that cannot tell when it is over, to be said with its task:
-- way_on_when("you have found them all", "slide"). If answers cut the voice, it goes before the task.
function way_on_when(done, way)
    local going_on = {
        step = "tap the white arrow.",
        slide = "tap the yellow arrow.",
        lesson = "that is the end of this lesson. Then tap the little house to pick another.",
    }
    return ("When %s, %s"):format(done, going_on[way])
end

next_labels = { "nxtOver", "nxtOut" }
reload_labels = { "re_over", "re_out" }

--- round_button { "icon", name, labels, colour = the lesson's, fill = white, radius = 30 }
function round_button(options)
    check_piece("round_button", options, "labels colour fill radius")
    local radius, fill = options.radius or 30, options.fill or colours.white
    return hover_button(merged(placement(options), {
        disc { radius = radius, fill = fill, lip = darker(fill, 0.22) },
        icon { options[1], colour = options.colour or colours.lesson, size = radius * 1.1 },
        labels = options.labels,
        width = 2 * radius + 4,
    }))
end

--- pill_button { "Start", icon = "play", name, labels, width = 180, height = 60, fill = green }
function pill_button(options)
    check_piece("pill_button", options, "icon labels width height fill")
    local width, height, fill = options.width or 180, options.height or 60, options.fill or colours.right
    local words = text { options[1], size = height * 0.47, colour = colours.white, width = width - height * 1.2 }
    return hover_button(merged(placement(options), {
        box { width = width, height = height, radius = height, fill = fill, lip = darker(fill, 0.3) },
        icon { options.icon, colour = colours.white, size = height * 0.48, x = -words.width / 2 - 6 },
        with(words, { x = height * 0.24 + 6 }),
        labels = options.labels,
        width = width,
        height = height + 4,
    }))
end

--- A slide's or hub's own previous, reload and next, in the middle of the bar.
-- step_buttons { previous = "pre_btn", reload = "reloadBtn" or false, next = "nxt_btn" }
function step_buttons(options)
    check_keys("step_buttons", options, "previous reload next")
    local names = merged({ previous = "pre_btn", reload = "reloadBtn", next = "nxt_btn" }, options)
    return {
        round_button { "previous", name = names.previous, labels = next_labels, x = stage.middle - 80, y = bar.y },
        names.reload
            and round_button { "reload", name = names.reload, labels = reload_labels, x = stage.middle, y = bar.y },
        round_button { "next", name = names.next, labels = next_labels, x = stage.middle + 80, y = bar.y },
    }
end
