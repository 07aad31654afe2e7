-- Hotspots: a yellow card that asks a question, and turns into the answer when it is tapped.

local function question_card(options)
    local width, height = options.width, options.height
    local function face(fill, frame)
        return box {
            width = width,
            height = height - 4,
            radius = 22,
            fill = fill,
            stroke = darker(colours.accent, 0.15),
            lip = darker(colours.accent, 0.3),
            y = -2,
            from = frame,
            to = frame,
        }
    end
    local question = text { options.question, size = 30, width = width - 36, lines = 3 }
    local radius = math.min(52, height / 5)
    local top = -(question.height + 14 + 2 * radius) / 2 - 4
    return clip {
        face(lighter(colours.accent, 0.45), 1),
        face(colours.accent, 2),
        with(question, { y = top + question.height / 2 }),
        group {
            disc { radius = radius, fill = colours.white, lip = darker(colours.accent, 0.15) },
            pointing_hand { size = 1.45 * radius, x = -0.15 * radius, y = -0.64 * radius },
            y = top + question.height + 14 + radius,
        },
        name = options.button,
        frames = 2,
        labels = { over = 2 },
        holds = { 1, 2 },
        to = 1,
    }
end

--- hotspot { node, ..., beat, ..., question = "on the closed card", symbol, button = "its button's name",
--           width, height, colour = the lesson's, explanation_frame = 3 }
-- The nodes and beats are the scene of the open card, drawn around the origin.
function hotspot(options)
    check_piece("hotspot", options, "question symbol button width height colour explanation_frame")
    local opens_on = options.explanation_frame or 3
    local outline = options.colour or colours.lesson
    return clip(merged(placement(options), {
        question_card(options),
        scene {
            box { width = options.width, height = options.height, radius = 22, fill = colours.white, stroke = outline },
            beat { sound = effects.pop, pause = 0 },
            flattened(options),
            from = opens_on,
        },
        symbol = options.symbol,
        name = options.symbol,
        frames = opens_on,
    }))
end
