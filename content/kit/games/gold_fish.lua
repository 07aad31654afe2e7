-- The parity sort's two goldfish. Each swims up to the glass of its tank, looks at the other,
-- turns and swims back. Code moves them through the meeting, by tracks; the keyframes here lead into
-- the first pose of each fish's tracks and on from the last.

local loop_frames = 600
--- The tracks hold a fish turned by about this much, so it is drawn turned the other way.
local tilt = -42
local size = 0.77
--- The point between the two fish when they meet, and how much their tracks are enlarged.
local meeting, zoom = { 220, -44 }, 1.4

local function body(fill, fins)
    return drawing {
        svg = ('<path fill="%s" d="M-18 -18Q-4 -44 22 -22zM-6 20Q-14 40 14 22z"/>'):format(fins)
            .. ('<path fill="%s" d="M-38 0Q-14 -28 18 -25Q44 -20 50 2Q42 22 16 25Q-14 26 -38 0z"/>'):format(fill)
            .. '<path fill="#FFE3A8" d="M-22 13Q10 20 47 9Q38 23 16 25Q-6 26 -22 13z"/>'
            .. ('<g fill="none" stroke="%s" stroke-width="2.5" stroke-linecap="round">'):format(fins)
            .. '<path d="M20 -14Q12 0 20 13M-4 -13q-6 5 0 10M-16 -6q-6 5 0 10M48 6q-5 3 -9 1"/></g>'
            .. ('<path fill="%s" d="M8 4Q-8 2 -8 15Q4 15 8 4z"/>'):format(fins)
            .. '<circle cx="33" cy="-6" r="6.5" fill="#FFFFFF"/><circle cx="34.5" cy="-6" r="3.6" fill="#22304A"/>',
        bounds = { -39, -34, 51, 31 },
    }
end

local function tail(fins)
    return group {
        path {
            "M4 0Q-12 -30 -38 -28Q-30 -10 -20 0Q-30 10 -38 28Q-12 30 4 0z",
            bounds = { -38, -29, 4, 29 },
            fill = fins,
            x = -32,
            keys = { { 1 }, { 11, scale_x = 0.65, ease = "smooth" }, { 20, scale_x = 1, ease = "smooth" } },
        },
        frames = 20,
    }
end

--- A keyframe that puts the fish's middle at a stop: { frame, x, y, facing, scale_x, angle, ease }.
local function key_for(stop, middle)
    local frame, x, y, facing = table.unpack(stop)
    local along, degrees = stop.scale_x or size, stop.angle or tilt
    local cos, sin = math.cos(math.rad(degrees)), math.sin(math.rad(degrees))
    return {
        frame,
        x = x - facing * (along * cos * middle[1] - size * sin * middle[2]),
        y = y - (along * sin * middle[1] + size * cos * middle[2]),
        scale_x = facing * along,
        scale_y = size,
        rotation = facing * degrees,
        ease = stop.ease or "smooth",
    }
end

--- `middle` is where the fish is drawn in its own clip, chosen so that its tracks turn it on the
-- spot. At home it turns on frame `turn`, narrowing as if seen from the front.
local function fish(options)
    return clip {
        group {
            tail(options.fins),
            body(options.fill, options.fins),
            x = options.middle[1],
            y = options.middle[2],
            rotation = -tilt,
            scale = 0.75,
            keys = {
                { options.turn - 7 },
                { options.turn, scale_x = 0.2, ease = "accelerate" },
                { options.turn + 7, scale_x = 0.75 },
            },
        },
        name = options.name,
        frames = loop_frames,
        keys = each(options.stops, function(stop)
            return key_for(stop, options.middle)
        end),
    }
end

--- gold_fish { x, y }: one fish on each side of x, from 45 to 450 units away, and within 80 of y.
-- The clip is mirrored: the first fish comes far forward as it turns, and on the right of the stage
-- perspective would throw it sideways.
function gold_fish(options)
    check_keys("gold_fish", options, "x y")
    local track_start = { scale_x = 0.87794, angle = -55.23 }
    return clip {
        fish {
            name = "first_fish",
            fill = "#FF9A3D",
            fins = "#E8641B",
            middle = { 110, 42 },
            turn = 520,
            stops = {
                { 1, 430, -40, -1 },
                merged({ 183, 294.9, -91.7, -1 }, track_start),
                { 329, 305, -34, 1 },
                { 519, 480, -70, 1 },
                { 520, 480, -70, -1, ease = "jump" },
                { loop_frames, 430, -40, -1 },
            },
        },
        fish {
            name = "second_fish",
            fill = "#FFC22E",
            fins = "#EE8A12",
            middle = { 26, 15 },
            turn = 570,
            stops = {
                { 1, -30, -70, 1 },
                merged({ 267, 102.2, -25.4, 1 }, track_start),
                { 413, 139, -39, -1 },
                { 569, -45, -78, -1 },
                { 570, -45, -78, 1, ease = "jump" },
                { loop_frames, -30, -70, 1 },
            },
        },
        symbol = "Gold_fish",
        name = "Gold_fish",
        frames = loop_frames,
        x = options.x + zoom * meeting[1],
        y = options.y - zoom * meeting[2],
        scale_x = -zoom,
        scale_y = zoom,
        inert = true,
    }
end
