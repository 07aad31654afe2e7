-- Rows of numbers with some hidden: the learner says each one, then taps its cover to check.

--- The answer is not placed afresh, so a second tap neither moves nor sounds.
local function answer_button(gap, index)
    local function face(words, fill)
        local edge = darker(colours.accent, 0.15)
        return {
            box {
                width = gap.width,
                height = gap.height - 2,
                radius = 13,
                fill = fill,
                stroke = edge,
                thickness = 2,
                lip = edge,
            },
            text { words, size = 36, width = gap.width },
        }
    end
    local answer = group {
        face(gap.number, lighter(colours.accent, 0.85)),
        keys = { { 1, scale = 0.7 }, { 8, scale = 1, ease = "back" } },
    }
    return clip {
        area { width = gap.width, height = gap.height },
        group { face("?", colours.accent), to = 1 },
        group { answer, frames = 8, holds = { 8 }, sounds = { effects.pop }, from = 2 },
        name = index == 1 and "ans_btn" or "ans_btn" .. index,
        frames = 2,
        holds = { 1, 2 },
        x = gap.x,
        y = gap.y,
    }
end

--- reveal_sheet { node, ..., beat, ..., title, sentence, rows = { counting_row, ... }, backdrop, of,
--                closing = way_on.step }
-- The `backdrop` lies still behind the rows. After the beats, a finger shows where to begin.
function reveal_sheet(options)
    check_keys("reveal_sheet", options, "title sentence rows backdrop of closing")
    local gaps = {}
    for _, row in ipairs(options.rows) do
        table.move(row.gaps, 1, #row.gaps, #gaps + 1, gaps)
    end
    local finger = pointing_hand { x = gaps[1].x + 20, y = gaps[1].y + 18 }
    return slide {
        title = options.title,
        of = options.of,
        options.backdrop,
        each(gaps, answer_button),
        scene {
            sentence = options.sentence,
            inert = true,
            flattened(options),
            options.rows,
            finger,
            beat {
                "Say each hidden number. Then tap its yellow card to check.",
                show(finger, { how = "rise" }),
                move(finger, { hop = 16, on = "tap" }),
                move(finger, { hop = 16, on = "tap" }),
            },
            beat { hide(finger) },
            beat { options.closing or way_on.step },
        },
        corner_reload {},
    }
end

--- pictured_reveal_sheet { step = 2, hidden = { ... }, picture = function(index), opening = "spoken",
--                          lead = 3, title, sentence, of }
-- Twenty steps in two rows, each under a picture of one step's worth of things. `picture` gives the
-- options of each. The first `lead` numbers are counted aloud.
function pictured_reveal_sheet(options)
    check_keys("pictured_reveal_sheet", options, "step hidden picture opening lead title sentence of")
    local step, things, trays = options.step, {}, {}
    local rows = each({ 236, 420 }, function(y, index)
        local row = counting_row {
            first = step * (10 * index - 9),
            step = step,
            count = 10,
            hidden = options.hidden,
            y = y + 42,
        }
        trays[index] = box {
            width = 1050,
            height = 172,
            radius = 22,
            fill = lighter(colours.sky, 0.4),
            x = stage.middle,
            y = y + 2,
        }
        for _, number in ipairs(row.numbers) do
            things[#things + 1] =
                picture(merged(options.picture(#things + 1), { size = 76, x = row.x_of(number), y = y - 38 }))
        end
        return row
    end)
    return reveal_sheet {
        title = options.title,
        sentence = options.sentence,
        of = options.of,
        rows = rows,
        backdrop = trays,
        things,
        beat { options.opening, move(things, { hop = 10, time = 0.4, stagger = 0.1 }) },
        count_aloud(slice(rows[1].numbers, 1, options.lead), function(number, index)
            return pulse { things[index], rows[1].plates[number] }
        end),
        beat { "What comes next?", wiggle(things[options.lead + 1]) },
    }
end
