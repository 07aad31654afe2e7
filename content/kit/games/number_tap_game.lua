-- The number tap game: ten questions, each with a sunflower that asks for a number, ten tiles, and
-- a feedback clip. Taps leave the voice playing, so the feedback has effects and no speech.

--- Each question's state frame; its tiles fall into place on the frames since the one before.
local state_frames = { 1, 9, 15, 21, 28, 34, 39, 44, 49, 54 }
local look_order = { 59, 54, 52, 56, 58, 53, 57, 55, 51, 60 }
local flower_x, tiles_x, feedback_y = 190, 722, 462

local function names_of(index)
    local letter, level = string.char(("a"):byte() + index - 1), index > 1 and "l" .. index - 1 or ""
    return {
        label = index > 1 and letter or nil,
        right_tile = level .. "mc" .. 50 + index,
        decoration = level .. (index > 2 and "snflw" or "snfl"),
        feedback = index > 1 and "ans" .. index - 1 or "ans",
        wrong_stem = index < 10 and letter or "mc",
    }
end

--- The numbers that have a wrong look, in the order of their frames. Asking for 53, 57 comes last.
local function wrong_numbers(asked)
    local last = asked == 53 and 57
    return flattened {
        each(look_order, function(number)
            return number ~= asked and number ~= last and number
        end),
        last,
    }
end

local function feedback(name, asked)
    local function look(frame, words, kind)
        local place = { x = tiles_x, y = feedback_y, from = frame, to = frame }
        return owl_says(merged(place, { words, mark = kind, owl_size = 80, size = 26, width = 560 }))
    end
    local praise = ("Yes! %s. Wait for the next one."):format(coloured_digits(asked))
    local last_praise = ("Yes! %s is %s."):format(coloured_digits(asked), number_name(asked))
    local sounds = { [2] = effects.right }
    local wrong_looks = each(wrong_numbers(asked), function(tapped, index)
        sounds[index + 2] = effects.wrong
        return look(index + 2, ("Not that one. %d is %s."):format(tapped, number_name(tapped)), "wrong")
    end)
    return clip {
        look(1, ("Which number is %s?"):format(number_name(asked))),
        look(2, asked < 60 and praise or last_praise, "right"),
        wrong_looks,
        name = name,
        frames = 11,
        holds = { 1 },
        sounds = sounds,
        inert = true,
    }
end

--- When the sunflower fades, it uncovers the number's blocks.
local function sunflower(name, asked)
    return {
        blocks { asked, size = 22, x = flower_x, y = 298 },
        clip {
            box { width = 296, height = 256, fill = colours.wash },
            picture { "sunflower", size = 250 },
            name = name,
            x = flower_x,
            y = 298,
            inert = true,
        },
    }
end

local function tiles(order, asked, names, from, to)
    return each(order, function(number, index)
        local y = 277 + spread((index + 4) // 5, 2, 126)
        return clip {
            tile { number, width = 128, height = 108, size = 56 },
            name = number == asked and names.right_tile or names.wrong_stem .. number,
            x = tiles_x + spread((index - 1) % 5 + 1, 5, 146),
            y = y,
            keys = from < to and { { from, y = y - 18 }, { to, y = y } } or nil,
        }
    end)
end

--- number_tap_game { title, { "spoken words", the ten numbers as they lie }, ... }, for 51 to 60.
function number_tap_game(options)
    check_keys("number_tap_game", options, "title")
    local labels, sounds, last_frame = {}, {}, state_frames[#state_frames]
    local questions = each(options, function(given, index)
        local asked, names = 50 + index, names_of(index)
        local from, to = (state_frames[index - 1] or 0) + 1, state_frames[index]
        sounds[from] = voice(given[1])
        if names.label then
            labels[names.label] = from
        end
        return on_frames(from, to, {
            key_sentence(("Tap {lesson|%s}."):format(number_name(asked))),
            text { number_name(asked), size = 44, colour = colours.lesson, x = flower_x, y = feedback_y },
            feedback(names.feedback, asked),
            sunflower(names.decoration, asked),
            tiles(slice(given, 2), asked, names, from, to),
            progress_dots(index, #state_frames),
        })
    end)
    return slide {
        title = options.title,
        box { width = 304, height = 348, radius = 20, fill = colours.wash, x = flower_x, y = 332 },
        questions,
        game_clock("1:40"),
        game_score(944),
        corner_reload { from = last_frame },
        result_panel {
            hint = "Listen for the ones.\nFifty-{ones|four} is 5{ones|4}.",
            praise = "You found all ten numbers.",
            free = reload_gap,
        },
        frames = last_frame,
        labels = labels,
        sounds = sounds,
    }
end
