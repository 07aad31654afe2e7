-- A scene is a picture that moves in time with a voice: it plays once from the moment it is placed,
-- and comes to rest. All its lines are one sound, cued on its first frame, so whatever silences it
-- silences all of it.
--
--   local apples = picture_row { "red-apple", count = 3, x = 565, y = 300 }
--   scene {
--       sentence = "Count the apples.",
--       apples,
--       beat { "Here are some apples.", show(apples.items, { stagger = 0.2 }) },
--       beat { "There are three.", sentence = "3 apples", pulse(apples, { on = "three" }) },
--   }

local Beat = {}

local lead_in = 0.2
local breath = 0.4

--- beat { "spoken words", action, ..., sentence = "new key sentence", sound = effect, pause = 0.4 }
-- Everything is optional. A beat lasts until its words and its actions are over, and then `pause`.
function beat(options)
    check_keys("beat", options, "sentence sound pause")
    local actions = flattened(options)
    local words = type(actions[1]) == "string" and table.remove(actions, 1) or nil
    for _, listed in ipairs(actions) do
        if not is_action(listed) then
            fail("a beat holds its words first, then only actions")
        elseif listed.on and not (words or ""):find(listed.on, 1, true) then
            fail("'%s' is not said in this beat", listed.on)
        end
    end
    return setmetatable(merged(options, { words = words, actions = actions }), Beat)
end

--- The sentence at the top of the card.
function key_sentence(words)
    return text { words, x = stage.middle, y = card.sentence_y, size = 30, width = 920 }
end

local function frame_at(seconds)
    return 1 + math.floor(seconds * frame_rate + 0.5)
end

--- Adds one action of one node to its track, and returns the second at which it ends.
local function extend(track, action, seconds)
    local start = math.max(seconds, track.busy_until)
    if #track.keys == 0 and action.name == "show" then
        track.from = frame_at(start)
    end
    table.insert(track.keys, merged(track.pose, { frame_at(start) }))
    for _, stop in ipairs(action.perform(track.pose)) do
        local share, changes = table.unpack(stop)
        track.pose = posed(track.pose, changes)
        table.insert(track.keys, merged(track.pose, { frame_at(start + share * action.time), ease = changes.ease }))
    end
    track.busy_until = start + action.time
    track.to = action.name == "hide" and frame_at(track.busy_until) or nil
    return track.busy_until
end

--- How long into `words` the voice reaches `phrase`: exact to the sentence, and within it by letters.
local function seconds_before(phrase, words)
    local at = words:find(phrase, 1, true)
    local first = words:sub(1, at - 1):match("^.*[.!?] ()") or 1
    local last = words:find("[.!?]", at) or #words
    local share_to_come = (last + 1 - at) / (last + 1 - first)
    return native.seconds_to_say(words:sub(1, last)) - share_to_come * native.seconds_to_say(words:sub(first, last))
end

--- Plays the beats through: returns each acting node's track, the sound, and the length in seconds.
local function schedule(beats)
    local tracks, sound, now = {}, {}, lead_in
    for _, current in ipairs(beats) do
        local spoken = current.words and native.seconds_to_say(current.words) or 0
        local over = now + spoken
        for _, part in ipairs(delayed(current.sound or {}, now)) do
            table.insert(sound, part)
        end
        if current.words then
            table.insert(sound, { words = current.words, at = now })
        end
        for _, action in ipairs(current.actions) do
            local said_before = action.on and seconds_before(action.on, current.words) or 0
            for index, node in ipairs(action.nodes) do
                tracks[node] = tracks[node] or { pose = posed(nil, node), keys = {}, busy_until = 0 }
                local start = now + said_before + action.delay + (index - 1) * action.stagger
                over = math.max(over, extend(tracks[node], action, start))
            end
        end
        now = over + (current.pause or breath)
    end
    return tracks, sound, now
end

--- The nodes with their tracks as keyframes, on a timeline that begins at the scene's frame `first`.
-- A group with moving parts gets a timeline of its own, which ends with the scene's.
local function animated(nodes, tracks, first, last, placed)
    local any_moves = false
    local function own_frame(frame)
        return frame and math.max(1, frame - first + 1)
    end
    local result = each(nodes, function(node)
        local track, changed = tracks[node], node
        if node.children and node.frames == 1 then
            local begins = math.max(first, track and track.from or first)
            local children, parts_move = animated(node.children, tracks, begins, last, placed)
            if parts_move then
                changed = with(node, {})
                changed.children, changed.frames, changed.holds = children, last - begins + 1, { last - begins + 1 }
            end
        end
        if track then
            placed[node] = true
            changed = with(changed, {
                from = own_frame(track.from),
                to = own_frame(track.to),
                keys = each(track.keys, function(key)
                    return merged(key, { own_frame(key[1]) })
                end),
            })
        end
        any_moves = any_moves or changed ~= node
        return changed
    end)
    return result, any_moves
end

--- scene { node, ..., beat, ..., sentence = "key sentence" }; the result has its length in `frames`.
function scene(options)
    check_piece("scene", options, "sentence")
    local shown_sentence = options.sentence and key_sentence(options.sentence)
    local nodes, beats = { shown_sentence }, {}
    for _, item in ipairs(flattened(options)) do
        if getmetatable(item) ~= Beat then
            nodes[#nodes + 1] = item
        elseif item.sentence then
            local new_sentence = key_sentence(item.sentence)
            local change = {
                shown_sentence and hide(shown_sentence, { time = 0.1 }),
                show(new_sentence, { how = "fade", delay = 0.1 }),
            }
            beats[#beats + 1] = merged(item, { actions = flattened { change, item.actions } })
            nodes[#nodes + 1], shown_sentence = new_sentence, new_sentence
        else
            beats[#beats + 1] = item
        end
    end

    local tracks, sound, seconds = schedule(beats)
    local frames, placed = frame_at(seconds), {}
    local children = animated(nodes, tracks, 1, frames, placed)
    for node in pairs(tracks) do
        if not placed[node] then
            fail("a beat acts on a %s that is not placed in this scene", (node.kind or "thing"):lower())
        end
    end
    return group(merged(placement(options), {
        children,
        frames = frames,
        holds = { frames },
        sounds = { #sound > 0 and sound or nil },
    }))
end
