-- Which groups are even? The things lie loosely, and the marks draw loops round them two by two.

local ready_frame = 24
local width, height, middle_y, caption_y = 254, 280, 290, 112

-- `spots` lists partners one after the other. An odd group ends with the missing partner's place.
local groups = {
    {
        name = "jor1",
        marks = { "rightans1", "right2" },
        things = { 6, "duck", "ducks" },
        spots = { { -78, -94 }, { -10, -82 }, { 74, -80 }, { 68, -10 }, { -74, 8 }, { -12, 38 } },
    },
    {
        name = "bijor",
        marks = { "wrong1" },
        things = { 5, "soccer-ball", "balls" },
        spots = { { -70, -90 }, { -80, -20 }, { 10, -94 }, { 74, -66 }, { 62, 26 }, { -6, 36 } },
    },
    {
        name = "bijor1",
        marks = { "wrong2" },
        things = { 7, "star", "stars" },
        spots = {
            { -82, -96 },
            { -14, -98 },
            { 72, -94 },
            { 82, -28 },
            { -84, -20 },
            { -80, 46 },
            { 2, 20 },
            { 62, 48 },
        },
    },
    {
        name = "jor2",
        marks = { "rightans", "right1" },
        things = { 8, "red-apple", "apples" },
        spots = {
            { -84, -98 },
            { -80, -32 },
            { 2, -100 },
            { 74, -96 },
            { 10, -26 },
            { 80, -14 },
            { -72, 44 },
            { -2, 50 },
        },
    },
}

local function loops_round(spots, count)
    return each(range(1, count, 2), function(first)
        local a, b = spots[first], spots[first + 1]
        local across, down = b[1] - a[1], b[2] - a[2]
        return pair_loop {
            width = math.sqrt(across ^ 2 + down ^ 2) + 66,
            height = 64,
            hollow = true,
            lone = first == count,
            x = a[1] + across / 2,
            y = a[2] + down / 2,
            rotation = math.deg(math.atan(down, across)),
        }
    end)
end

--- The tick or cross judges the choice, so it is on the card's corner. What covers the group's
-- caption is true either way.
local function verdict(count)
    local parity = parity_of(count)
    local look = parity == "even" and "right" or "wrong"
    return {
        box { width = width, height = height + 4, stroke = colours[look], thickness = 5, y = 2 },
        mark { look, size = 40, x = width / 2 - 14, y = 10 - height / 2 },
        box { width = width - 24, height = 44, radius = 22, fill = colours[parity], y = caption_y },
        text { ("%d is %s"):format(count, parity), colour = colours.white, y = caption_y },
    }
end

local function marked_group(shown, place)
    local count, thing, called = table.unpack(shown.things)
    local x, arrival = stage.middle + spread(place, #groups, width + 12), 4 * place - 3
    local face = group {
        each(slice(shown.spots, 1, count), function(spot)
            return picture { thing, size = 50, x = spot[1], y = spot[2] }
        end),
        text { count .. " " .. called, y = caption_y },
    }
    local looks = { loops_round(shown.spots, count), verdict(count) }
    return {
        clip {
            tile { face, width = width, height = height },
            name = shown.name,
            x = x,
            from = arrival,
            keys = { { arrival, y = middle_y + 30, opacity = 0.3 }, { arrival + 10, y = middle_y, opacity = 1 } },
        },
        each(shown.marks, function(name, index)
            local look = #shown.marks == 1 and looks or looks[index]
            return clip { look, name = name, x = x, y = middle_y, from = ready_frame, inert = true }
        end),
    }
end

--- A reminder of what the word means, which the owl's answer covers for as long as it speaks.
-- An answer stays when another group is tapped, so its words must not judge the tap.
local function reminder(options)
    local function patch()
        return box { width = 520, height = 80, fill = colours.tray }
    end
    local answer = group { patch(), owl_says { options.answer, owl_size = 68, size = 26 } }
    return {
        group {
            patch(),
            pair_tower { options.example, pitch = 32, x = -186, y = 32 },
            parity_tag { parity_of(options.example), size = 28, x = -76 },
            text { options.meaning, align = "left" },
            x = options.x,
            y = 486,
        },
        feedback_clip {
            name = options.name,
            shown = scene {
                answer,
                beat { sound = effects[options.look], pause = 0.3 },
                beat { options.say, pause = 1 },
                beat { hide(answer) },
            },
            x = options.x,
            y = 486,
            inert = true,
        },
    }
end

return slide {
    title = "Find the even groups",
    key_sentence("Tap the two {even|even} groups."),
    each(groups, marked_group),
    reminder {
        example = 4,
        meaning = "none left over",
        name = "Right_MC",
        look = "right",
        answer = "{even|Even}: all have a partner.",
        say = "Yes! Every one has a partner. That group is even.",
        x = 299,
    },
    reminder {
        example = 3,
        meaning = "one left over",
        name = "Wrong_MC",
        look = "wrong",
        answer = "{odd|Odd}: one is left over.",
        say = "Look, one is left over. That group is odd. Find a group where every one has a partner.",
        x = 831,
    },
    panel_row {
        info_panel {
            kind = "goals",
            symbol = "LO_mov_7",
            open = -164,
            "Pair up the things in a group by eye, without moving them.",
            "Decide whether a group is {even|even} or {odd|odd}, and check by its loops.",
            "Say why: “Six is even, because every duck has a partner.”",
        },
    },
    frames = ready_frame,
    sounds = {
        voice(
            "Six ducks, five balls, seven stars, and eight apples. "
                .. way_on_when("you have found two even groups", "slide")
                .. " Which groups make pairs, with none left over? Tap the two even groups."
        ),
    },
}
