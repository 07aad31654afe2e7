-- What a question about a number's neighbours is drawn with.

--- mystery_number { size = 56 }: a question mark that stands in for a number.
function mystery_number(options)
    check_piece("mystery_number", options, "size")
    local size = options.size or 56
    return piece(options, {
        box { width = size, radius = size / 4, fill = colours.accent, lip = darker(colours.accent, 0.2) },
        text { "?", size = 0.7 * size },
    })
end

--- captioned_arrow { { x1, y }, { x2, y }, caption = "1 more", bend = 24, colour = the lesson's }
-- It bows upward whichever way it runs, with the caption above it.
function captioned_arrow(options)
    check_keys("captioned_arrow", options, "caption bend colour")
    local start, goal, bend, colour = options[1], options[2], options.bend or 24, options.colour or colours.lesson
    return group {
        line { start, goal, bend = goal[1] > start[1] and bend or -bend, head = true, stroke = colour, thickness = 5 },
        text { options.caption, size = 26, colour = colour, x = (start[1] + goal[1]) / 2, y = start[2] - bend - 22 },
    }
end
