-- A lesson's intro: the owl greets, a short scene plays, and the owl asks the question that the
-- lesson will answer.

local owl_y = 474

--- lesson_intro { node, ..., beat, ..., greeting = "spoken", sentence = "key sentence",
--                 question = "shown and spoken", panels = { info_panel } }
-- The scene has the card down to y 415; below that, on the grass, stand the owl and its question.
function lesson_intro(options)
    check_keys("lesson_intro", options, "greeting sentence question panels")
    local guide = owl { size = 112, x = 112, y = owl_y }
    local question = bubble { options.question, size = 32, width = 820, lines = 1, x = 176, y = owl_y }
    return slide {
        scene {
            sentence = options.sentence,
            ground(396),
            beat { options.greeting, wiggle(guide) },
            flattened(options),
            guide,
            question,
            beat { options.question, show(question, { how = "rise" }), move(guide, { hop = 18 }), pause = 1 },
            beat { "Let us find out. Tap the yellow arrow." },
        },
        panel_row(options.panels),
    }
end
