-- The owl, who guides the learner, and what it says.

--- owl { size = 96 }
function owl(options)
    check_piece("owl", options, "size")
    return picture(merged({ "owl", size = 96 }, options))
end

--- mark { "right" or "wrong", size = 44 }: a tick on green or a cross on red.
function mark(options)
    check_piece("mark", options, "size")
    local size = options.size or 44
    return piece(options, {
        disc { radius = size / 2, fill = colours[options[1]], stroke = colours.white, thickness = size / 16 },
        icon { options[1] == "right" and "tick" or "cross", size = size * 0.56, colour = colours.white },
    })
end

--- bubble { "words", size = 28, width = 640, lines = 2, mark = "right" or "wrong" }
-- A speech bubble just large enough for its words, with the tip of its tail at x and y and its body
-- to the right. Part: `width`.
function bubble(options)
    check_piece("bubble", options, "size width lines mark")
    local words = text {
        options[1],
        size = options.size or 28,
        align = "left",
        width = options.width or 640,
        lines = options.lines or 2,
    }
    local tail, padding, radius = 18, 22, 22
    local indent = tail + padding + (options.mark and 50 or 0)
    local right, half = indent + words.width + padding, math.max(34, words.height / 2 + 12)
    local across, down = right - tail - 2 * radius, 2 * (half - radius)
    local outline = ("M0 0L%g -11V%gq0 -22 22 -22h%gq22 0 22 22v%gq0 22 -22 22h%gq-22 0 -22 -22V11z"):format(
        tail,
        radius - half,
        across,
        down,
        -across
    )
    return piece(options, {
        path {
            outline,
            bounds = { 0, -half, right, half },
            fill = colours.white,
            stroke = colours[options.mark or "lesson"],
        },
        options.mark and mark { options.mark, x = tail + padding + 16, size = 42 },
        with(words, { x = indent }),
    }, { width = right })
end

--- owl_says { "words", owl_size = 88, and the keys of `bubble` }
-- The owl and its bubble, together centred on x. Parts: `owl` and `bubble`.
function owl_says(options)
    check_piece("owl_says", options, "owl_size size width lines mark")
    local owl_size = options.owl_size or 88
    local speech =
        bubble { options[1], size = options.size, width = options.width, lines = options.lines, mark = options.mark }
    local left = -(owl_size * 0.95 + speech.width) / 2
    local parts = {
        owl = owl { size = owl_size, x = left + owl_size * 0.42 },
        bubble = with(speech, { x = left + owl_size * 0.95 }),
    }
    return piece(options, { parts.owl, parts.bubble }, parts)
end
