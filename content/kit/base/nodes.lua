-- The five kinds of node that a unit is made of, and their compilation for `pack`.
--
-- Every node takes these keys, which say how its parent places it:
--   name                         by which a behaviour finds it
--   x, y, scale, scale_x, scale_y, rotation, opacity, visible
--   from, to                     its span of the parent's frames; all of them by default
--   keys = { { frame, x = ..., ease = "out" }, ... }
--                                keyframes; each keeps what it does not name from the one before,
--                                and `ease` says how it is reached
--   afresh                       placed anew whenever its first frame is entered
--   inert                        takes no pointer input
--   window = { l, t, r, b }      seen and touched only inside this box of the parent

require "base.tables"

local pose_keys = "x y scale scale_x scale_y rotation opacity visible"
placement_keys = pose_keys .. " name from to keys afresh inert window"

local Node = {}

local eases = {
    jump = "Jump",
    linear = "Linear",
    accelerate = "In",
    out = "Out",
    smooth = "InOut",
    back = "Back",
    bounce = "Bounce",
}

function is_node(value)
    return getmetatable(value) == Node
end

--- Only the placement keys of some options, for handing on to the node made from them.
function placement(options)
    local result = {}
    for key in placement_keys:gmatch("%S+") do
        result[key] = options[key]
    end
    return result
end

--- For a piece's constructor: checks its options, which may place it besides the `own` keys.
function check_piece(what, options, own)
    check_keys(what, options, placement_keys .. " " .. own)
end

local function new_node(kind, options, fields)
    return setmetatable(merged(placement(options), fields, { kind = kind }), Node)
end

--- A copy of a node, placed differently.
function with(node, options)
    check_keys("with", options, placement_keys)
    return setmetatable(merged(node, options), Node)
end

--- drawing { svg = "<path .../>", bounds = { l, t, r, b } }
-- Whatever lies outside `bounds` is cut off.
-- In place of `svg` it may have a plain `fill`, and a `fill_opacity`; with neither it is not seen.
function drawing(options)
    check_piece("drawing", options, "svg bounds fill fill_opacity")
    local left, top, right, bottom = table.unpack(options.bounds)
    local document = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="%g %g %g %g" '
        .. 'preserveAspectRatio="none">%s</svg>'
    return new_node("Drawing", options, {
        shows = {
            svg = options.svg and document:format(left, top, right - left, bottom - top, options.svg) or "",
            bounds = options.bounds,
            colour = options.fill and tonumber(options.fill:sub(2), 16) or 0,
            opacity = options.fill and (options.fill_opacity or 1) or 0,
        },
    })
end

--- For `text` and `text_field`, whose lettering `pack` has already set.
function lettered_node(kind, options, measured)
    return new_node(kind, options, {
        shows = measured.index,
        width = measured.width,
        height = measured.height,
    })
end

local function check_timeline(timeline)
    local function check_frame(what, frame)
        if frame % 1 ~= 0 or frame < 1 or frame > timeline.frames then
            fail("%s is on frame %s, outside its timeline of %d", what, frame, timeline.frames)
        end
    end
    for label, frame in pairs(timeline.labels) do
        check_frame(("label '%s'"):format(label), frame)
    end
    for _, frame in ipairs(timeline.holds) do
        check_frame("a hold", frame)
    end
    for frame in pairs(timeline.sounds) do
        check_frame("a sound", frame)
    end

    local spans = {}
    for _, child in ipairs(timeline.children) do
        if not is_node(child) then
            fail("a %s cannot be placed", type(child))
        end
        local from, to = child.from or 1, child.to or timeline.frames
        check_frame("the start of a span", from)
        check_frame("the end of a span", to)
        if from > to then
            fail("a span runs backward, from %d to %d", from, to)
        end
        local before = 0
        for _, key in ipairs(child.keys or {}) do
            check_keys("a keyframe", key, pose_keys .. " ease")
            check_frame("a keyframe", key[1])
            if key[1] < before or not eases[key.ease or "out"] then
                fail("the keyframe on frame %d is out of order or has an unknown ease", key[1])
            end
            before = key[1]
        end
        if child.name then
            spans[child.name] = spans[child.name] or {}
            for _, other in ipairs(spans[child.name]) do
                if from <= other.to and other.from <= to then
                    fail("'%s' is placed twice on frame %d", child.name, math.max(from, other.from))
                end
            end
            table.insert(spans[child.name], { from = from, to = to })
        end
    end
end

local function timeline_node(kind, options)
    check_piece(kind:lower(), options, "symbol frames labels holds sounds")
    local timeline = {
        symbol = options.symbol,
        frames = options.frames or 1,
        labels = options.labels or {},
        holds = options.holds or {},
        sounds = options.sounds or {},
        children = flattened(options),
    }
    check_timeline(timeline)
    return new_node(kind, options, timeline)
end

--- clip { child, ..., frames = 1, labels = { name = frame }, holds = { frame, ... },
--        sounds = { [frame] = sound }, symbol = "binds a behaviour" }
-- A timeline that takes pointer input of its own. Children lie from the bottom up, and may come in
-- nested lists. It loops unless a hold or a behaviour stops it.
function clip(options)
    return timeline_node("Clip", options)
end

--- Like `clip`, but only a piece of its parent's picture: touching it touches the parent.
function group(options)
    return timeline_node("Group", options)
end

--- A group of the listed nodes, placed as a piece's `options` say. `parts` become fields of it, so
-- that a scene can move them.
function piece(options, nodes, parts)
    local whole = group(merged(placement(options), { nodes }))
    for name, part in pairs(parts or {}) do
        assert(whole[name] == nil, name)
        whole[name] = part
    end
    return whole
end

--- `before` with the changes that a keyframe or a placement names.
function posed(before, changes)
    local pose = merged(before or { x = 0, y = 0, scale_x = 1, scale_y = 1, rotation = 0, opacity = 1, visible = true })
    pose.scale_x, pose.scale_y = changes.scale or pose.scale_x, changes.scale or pose.scale_y
    for key in pairs(pose) do
        if changes[key] ~= nil then
            pose[key] = changes[key]
        end
    end
    return pose
end

local function compile_keys(node)
    local pose = posed(nil, node)
    return each(node.keys or { { 1 } }, function(key)
        pose = posed(pose, key)
        return merged(pose, { frame = key[1], ease = eases[key.ease or "out"] })
    end)
end

local function compile_symbol(timeline)
    local cues = {}
    for frame, parts in pairs(timeline.sounds) do
        cues[#cues + 1] = { frame = frame, parts = parts }
    end
    table.sort(cues, function(a, b)
        return a.frame < b.frame
    end)
    return {
        name = timeline.symbol or "",
        frames = timeline.frames,
        labels = timeline.labels,
        holds = timeline.holds,
        cues = cues,
        placements = each(timeline.children, function(child)
            return {
                name = child.name or "",
                kind = child.kind,
                shows = child.shows or compile_symbol(child),
                first = child.from or 1,
                last = child.to or timeline.frames,
                keys = compile_keys(child),
                afresh = child.afresh or false,
                inert = child.inert or false,
                window = child.window,
            }
        end),
    }
end

function compile_root(root)
    if not is_node(root) or root.kind ~= "Clip" then
        fail("a source must return a clip")
    end
    return compile_symbol(root)
end
