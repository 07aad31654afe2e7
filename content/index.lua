-- The launcher: the lesson menu, and one state for each lesson.

local menu_frame = 5
local lesson_frames = { 10, 21, 31, 41, 54, 67, 77 }
local last_frame = lesson_frames[#lesson_frames]

--- The menu's controls are wired once, so they stay on every frame, hidden while a lesson shows.
local hidden_in_lessons = { { 1 }, { lesson_frames[1], visible = false } }

local landscape = {
    slab { bounds = { 0, 0, stage.width, stage.height }, fill = colours.sky },
    disc { radius = 62, fill = blend(colours.sky, "#FFE9A8", 0.6), x = 930, y = 72 },
    disc { radius = 46, fill = "#FFD966", x = 930, y = 72 },
    cloud { x = 866, y = 104 },
    cloud { x = 640, y = 62, scale = 0.8 },
    drawing {
        svg = ('<path fill="%s" d="M0 520Q200 455 440 490T820 520T1130 470V636H0z"/>'):format(colours.grass)
            .. '<path fill="#86CF74" d="M0 592Q300 540 620 574T1130 580V636H0z"/>',
        bounds = { 0, 468, stage.width, stage.height },
    },
}

local flowers = {
    picture { "deciduous-tree", size = 128, x = 88, y = 462 },
    picture { "tulip", size = 52, x = 992, y = 478 },
    picture { "sunflower", size = 72, x = 1048, y = 452 },
    picture { "blossom", size = 36, x = 330, y = 606 },
    picture { "lady-beetle", size = 30, x = 700, y = 608, rotation = 60 },
}

local function greeting(words, span)
    local guide = owl { size = 108, x = 186, y = 78 }
    return scene(merged(span, { guide, beat { words, wiggle(guide, { by = 8 }) } }))
end

local function lesson_button(shown, number)
    local top_row = number <= 4
    return hover_button {
        box { width = 250, height = 192, radius = 24, fill = shown.colour, lip = darker(shown.colour, 0.22) },
        box { width = 234, height = 128, radius = 17, fill = lighter(shown.colour, 0.88), y = -24 },
        picture { shown.picture, size = 104, y = -24 },
        number_badge { number, x = -90, y = -61 },
        text { shown.title, size = 24, colour = colours.white, y = 67, width = 236 },
        name = "btn_pat" .. number,
        labels = { "btnOver", "btnOut" },
        swell = 1.05,
        width = 250,
        height = 196,
        x = stage.middle + (top_row and spread(number, 4, 268) or spread(number - 4, 3, 268)),
        y = top_row and 250 or 468,
        keys = hidden_in_lessons,
    }
end

local labels = { manu = menu_frame }

local function lesson_state(shown, number)
    local span = { from = lesson_frames[number], to = (lesson_frames[number + 1] or last_frame + 1) - 1 }
    local home = { x = 54, y = bar.y }
    labels["pat" .. number] = span.from
    return {
        slab(merged(span, { bounds = { 0, 0, stage.width, bar.top }, fill = shown.colour })),
        bar_strip(merged(span, { shown.colour, name = "bar" })),
        marker(merged(span, home, { name = "home_Btn" })),
        clip(merged(span, { name = "loader_P" .. number })),
        round_button(merged(span, home, {
            "home",
            name = "home_Btn_" .. number + 1,
            labels = { "homOver", "homOut" },
            colour = shown.colour,
        })),
    }
end

return clip {
    group {
        landscape,
        flowers,
        text { "Tamsel", size = 56, align = "left", x = 252, y = 58 },
        text { "Pick a lesson", size = 28, plain = true, align = "left", x = 254, y = 108 },
        to = lesson_frames[1] - 1,
    },
    greeting("Hello! Let us play with numbers. Tap a picture to pick a lesson.", { to = menu_frame - 1 }),
    greeting("Pick a lesson.", { from = menu_frame, to = lesson_frames[1] - 1 }),
    each(lessons, lesson_button),
    round_button {
        "power",
        name = "exit_Btn",
        labels = { "cbOver", "cbOut" },
        colour = colours.wrong,
        -- No lesson has a control here, for a finger to be left on as the launcher comes back.
        x = 52,
        y = 38,
        keys = hidden_in_lessons,
    },
    each(lessons, lesson_state),
    clip {
        disc { radius = 28, fill = colours.white, lip = darker(colours.white, 0.22) },
        clip {
            icon { "sound", size = 34, to = 1 },
            icon { "muted", size = 34, colour = colours.wrong, from = 2 },
            name = "sb_icon",
            frames = 2,
            holds = { 1, 2 },
        },
        name = "sb",
        x = 1078,
        y = 36,
    },
    frames = last_frame,
    labels = labels,
}
