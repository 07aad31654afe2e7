-- Seven socks on a washing line look for their partners.

local line_y, pitch = 196, 132

local function peg_x(place)
    return stage.middle + spread(place, 7, pitch)
end

-- Its origin is the peg, so that it swings from the line.
local socks = each({ "red", "blue", "yellow", "green", "red", "yellow", "blue" }, function(colour, place)
    return group {
        sock { colour, size = 150, x = 22, y = 80 },
        box { width = 12, height = 36, radius = 4, fill = "#D9A566", stroke = "#8A5A2B", thickness = 2 },
        x = peg_x(place) - 22,
        y = line_y,
    }
end)

local loops = each({ 1, 2, 3, 4 }, function(place)
    local x = stage.middle + spread(place, 4, 246)
    return pair_loop { width = 230, height = 214, lone = place == 4, x = x, y = line_y + 72 }
end)

local function hang(hanging, loop, side)
    return move(hanging, { x = loop.x - 22 + 52 * side, hop = side * -26, time = 1.8 })
end

local function post(x)
    return box { width = 16, height = 250, radius = 6, fill = "#A9743F", x = x, y = line_y + 100 }
end

return lesson_intro {
    greeting = "Hello! It is washing day.",
    sentence = "The socks are all mixed up!",
    question = "Does every sock have a partner?",
    loops,
    line { { 54, line_y }, { 1076, line_y }, stroke = "#8A5A2B" },
    post(54),
    post(1076),
    socks,
    beat { "Look at my socks. They are all mixed up!", wiggle(socks, { by = 7, time = 0.6, stagger = 0.35 }) },
    beat {
        "Let us put them together, two by two.",
        sentence = "Two socks make a pair.",
        hang(socks[1], loops[1], -1),
        hang(socks[5], loops[1], 1),
        hang(socks[2], loops[2], -1),
        hang(socks[7], loops[2], 1),
        hang(socks[3], loops[3], -1),
        hang(socks[6], loops[3], 1),
        hang(socks[4], loops[4], -1),
    },
    beat { "Two red socks.", show(loops[1], { how = "fade" }), wiggle { socks[1], socks[5] } },
    beat { "Two blue socks.", show(loops[2], { how = "fade" }), wiggle { socks[2], socks[7] } },
    beat { "Two yellow socks.", show(loops[3], { how = "fade" }), wiggle { socks[3], socks[6] } },
    beat { "And what about the green one?", show(loops[4], { how = "fade" }), wiggle(socks[4], { on = "green" }) },
    panels = {
        info_panel {
            kind = "teacher",
            symbol = "TG_mov_16",
            open = -286.95,
            "Bring a bag of socks. Let the children pair them, and ask before they finish: “Will one be left over?”",
            "Then line the class up two by two. Count the children, and see whether everyone has a partner. "
                .. "Try again with one child fewer.",
            "Do not use the words “even” and “odd” until the children have paired several numbers of things by hand.",
            "{wrong|Usual mistake:} thinking that partners must look alike. "
                .. "For even and odd, any two things make a pair. Only how many there are matters.",
        },
    },
}
