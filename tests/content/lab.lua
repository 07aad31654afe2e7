-- A small unit with one of everything, for the tests of the display layer.

local function square(options)
    return slab(merged({ bounds = { -50, -50, 50, 50 }, fill = "#FF0000" }, options))
end

local function block(name, x, y, more)
    return clip(merged({ square {}, name = name, x = x, y = y }, more or {}))
end

return clip {
    slab { bounds = { 0, 0, 1130, 636 }, fill = "#FFFFFF" },
    clip {
        block("early", 0, 0, { to = 4 }),
        block("lasting", 0, 0),
        block("restarting", 0, 0, { from = 3, afresh = true }),
        block("travelling", 0, 0, { keys = { { 1 }, { 9, x = 80, y = 40, ease = "linear" } } }),
        clip { name = "ticker", symbol = "ticker", frames = 5, to = 4 },
        name = "film",
        symbol = "film",
        frames = 10,
        labels = { middle = 5 },
        holds = { 1, 10 },
        x = 100,
        y = 100,
    },
    clip { name = "looping", frames = 7 },
    clip {
        block("left", -100, 0),
        square {},
        block("right", 100, 0),
        group { square {}, y = 100 },
        name = "pair",
        x = 500,
        y = 100,
    },
    block("carried", 100, 400),
    block("cover", 300, 400, { square { fill = "#0000FF" } }),
    block("ghost", 300, 400, { area { width = 200 }, inert = true }),
    block("windowed", 500, 400, { window = { 450, 350, 500, 450 } }),
    clip { square {}, square { x = 50, fill = "#0000FF" }, name = "overlapping", x = 700, y = 400 },
    block("masked", 950, 400),
    clip { disc { radius = 40, fill = "#000000" }, name = "round_mask", x = 950, y = 400 },
    text_field { "1:00", name = "clock", width = 120, x = 900, y = 100 },
    clip {
        name = "talker",
        frames = 4,
        holds = { 1 },
        sounds = { [2] = voice("This is the first line."), [3] = voice("Another line."), [4] = effects.right },
    },
}
