-- The number pick: on each screen a question, five drifting balloons, and the owl's verdict.

local screen_frames = { 1, 6, 11, 16, 21 }
local balloon_colours = { "#FFD966", "#FFB3D1", "#9FE3DC", "#D3BCFA", "#FFC9A8" }
local drift_frames, drift_keys = 288, 24
local balloon_y, verdict_y = 250, 464

local function balloon(number, colour)
    local edge = darker(colour, 0.25)
    return {
        path { "M0 78q-12 14 0 28t0 28", bounds = { -7, 78, 7, 134 }, stroke = "#8A93A6", thickness = 2, inert = true },
        path {
            "M-5 72C-34 66 -64 30 -64 -10A64 64 0 0 1 64 -10C64 30 34 66 5 72L10 82H-10z",
            bounds = { -64, -74, 64, 82 },
            fill = colour,
            stroke = edge,
            thickness = 2,
        },
        line { { -46, -32 }, { -24, -56 }, bend = 4, stroke = lighter(colour, 0.75), thickness = 7 },
        text { number, size = 56, y = -2 },
    }
end

local function lane_x(lane)
    return stage.middle + spread(lane, 5, 204)
end

local function answer_lane(question)
    for lane, number in ipairs(question.balloons) do
        if number == question.answer then
            return lane
        end
    end
    fail("no balloon shows the answer %d", question.answer)
end

--- A closed loop that stays within the balloon's own lane.
local function drift(lane)
    return each(range(0, drift_keys), function(index)
        local angle = 2 * math.pi * index / drift_keys
        return {
            1 + index * drift_frames // drift_keys,
            x = lane_x(lane) + 26 * math.sin(angle + 1.1 * lane),
            y = balloon_y + 22 * math.sin(2 * angle + 2.4 * lane),
            ease = "linear",
        }
    end)
end

--- The behaviour takes `numMC_3` for right on screen 3, so the names are turned to suit.
local function balloon_group(question, screen)
    return clip {
        each(question.balloons, function(number, lane)
            return clip {
                balloon(number, balloon_colours[(lane + 2 * screen) % 5 + 1]),
                name = "numMC_" .. (lane - answer_lane(question) + screen - 1) % 5 + 1,
                keys = drift(lane),
            }
        end),
        name = screen == 1 and "All_numMC" or "All_numMC_" .. screen,
        frames = drift_frames + 1,
    }
end

--- The answer among its neighbours; until it is `found`, a question mark stands in for it.
local function run_of_numbers(question, found)
    return each(question.run, function(number, index)
        local x = spread(index, #question.run, 76)
        if number ~= question.answer then
            return tile { number, width = 68, height = 60, x = x }
        end
        return found and tile { number, width = 68, height = 60, x = x, look = "right" }
            or mystery_number { size = 60, x = x }
    end)
end

local function answer_clip(question, onward)
    local function verdict(look, frame)
        local words = bubble { question[look][1], mark = look, size = 26, width = 470, x = 146, y = verdict_y }
        local figure = group { question.figure or run_of_numbers(question, look == "right"), x = 920, y = verdict_y }
        return scene {
            look == "right" and star_burst { x = lane_x(answer_lane(question)), y = balloon_y, radius = 116 },
            words,
            figure,
            beat { show({ words, figure }, { how = "rise", time = 0.2 }) },
            from = frame,
            to = frame,
        }
    end
    return clip {
        bubble { "Tap a balloon.", size = 26, x = 146, y = verdict_y, to = 1 },
        verdict("right", 2),
        verdict("wrong", 3),
        name = "Ans_mov",
        symbol = "right_mov",
        frames = 3,
        sounds = {
            [2] = voice(question.right.say .. " " .. onward, effects.right),
            [3] = voice(question.wrong.say, effects.wrong),
        },
        inert = true,
    }
end

--- number_pick { title, question, ... } with five questions, each
--   { "key sentence", say = "spoken", balloons = { five numbers, from the left }, answer = 80,
--     right = { "shown", say = "spoken" }, wrong = { "shown hint", say = "spoken" },
--     run = { 78, 79, 80 } or figure = node }
-- The run or figure is shown beside either verdict.
function number_pick(options)
    check_keys("number_pick", options, "title")
    local labels = {}
    local screens = each(options, function(question, screen)
        check_keys("a question", question, "say balloons answer right wrong run figure")
        local first = screen_frames[screen]
        local span = { from = first, to = (screen_frames[screen + 1] or first + 1) - 1 }
        labels["sl" .. screen] = first
        return {
            scene(
                merged(
                    span,
                    { progress_dots(screen, #options), beat { question.say }, sentence = question[1], afresh = true }
                )
            ),
            with(balloon_group(question, screen), span),
            with(answer_clip(question, screen < #options and way_on.step or way_on.slide), span),
        }
    end)
    return slide {
        title = options.title,
        box {
            width = card.width,
            height = card.height,
            radius = card.radius,
            fill = lighter(colours.sky, 0.45),
            x = stage.middle,
            y = card.y,
        },
        cloud { x = 116, y = 138 },
        cloud { x = 1010, y = 148, scale = 1.2 },
        cloud { x = 470, y = 358, scale = 0.8 },
        ground(410),
        owl { x = 94, y = verdict_y },
        screens,
        step_buttons {},
        frames = screen_frames[#options],
        labels = labels,
    }
end
