-- What nodes can do in a beat of a scene. Each action takes a node or a list of nodes, anywhere in
-- the scene however deeply grouped, and these options besides its own:
--   time      how many seconds it takes
--   on        the words of the beat's line at which it starts
--   delay     seconds by which it starts later
--   stagger   seconds from one listed node's start to the next
-- A node does one thing at a time: an action waits for the end of its node's action before.

local Action = {}

function is_action(value)
    return getmetatable(value) == Action
end

--- `perform(pose, options)` lists the poses to pass through, as { share of the time, changes }.
local function action(name, own_keys, default_time, perform)
    return function(nodes, options)
        options = options or {}
        check_keys(name, options, "time on delay stagger " .. own_keys)
        if not nodes then
            fail("%s has no node to act on", name)
        end
        return setmetatable(
            merged({ time = default_time, delay = 0, stagger = 0 }, options, {
                name = name,
                nodes = flattened { nodes },
                perform = function(pose)
                    return perform(pose, options)
                end,
            }),
            Action
        )
    end
end

local function scaled(pose, factor, more)
    return merged({ scale_x = pose.scale_x * factor, scale_y = pose.scale_y * factor }, more or {})
end

local entrances = {
    pop = function(pose)
        return { { 0, scaled(pose, 0.3) }, { 1, scaled(pose, 1, { ease = "back" }) } }
    end,
    fade = function(pose)
        return { { 0, { opacity = 0 } }, { 1, { opacity = pose.opacity } } }
    end,
    rise = function(pose)
        return { { 0, { y = pose.y + 24, opacity = 0 } }, { 1, pose } }
    end,
    drop = function(pose)
        return { { 0, { y = pose.y - 60 } }, { 1, { y = pose.y, ease = "bounce" } } }
    end,
}

--- show(nodes, { how = "pop" | "fade" | "rise" | "drop" }), or { from = { x, y } } to travel in.
-- A node whose first action this is, is not there before it. Fade what is large.
show = action("show", "how from", 0.4, function(now, options)
    local pose = merged(now, { opacity = now.opacity > 0 and now.opacity or 1 })
    local entrance = entrances[options.how or "pop"] or fail("unknown entrance '%s'", options.how)
    local poses = options.from
            and { { 0, { x = options.from[1], y = options.from[2] } }, { 1, merged(pose, { ease = "smooth" }) } }
        or entrance(pose)
    poses[1][2] = merged({ opacity = pose.opacity }, poses[1][2])
    return poses
end)

--- hide(nodes) fades them out; with { time = 0 } they vanish at once.
hide = action("hide", "", 0.25, function()
    return { { 1, { opacity = 0 } } }
end)

--- move(nodes, { x, y or dx, dy; scale, rotation, opacity; ease = "smooth"; hop = height of an arc })
move = action("move", "x y dx dy scale scale_x scale_y rotation opacity ease hop", 0.7, function(pose, options)
    local goal = posed(pose, options)
    goal.x, goal.y = goal.x + (options.dx or 0), goal.y + (options.dy or 0)
    if not options.hop then
        return { { 1, merged(goal, { ease = options.ease or "smooth" }) } }
    end
    return each(range(1, 12), function(twelfth)
        local share, between = twelfth / 12, { ease = "linear" }
        for _, key in ipairs { "x", "y", "scale_x", "scale_y", "rotation", "opacity" } do
            between[key] = pose[key] + (goal[key] - pose[key]) * share
        end
        between.y = between.y - 4 * options.hop * share * (1 - share)
        return { share, between }
    end)
end)

--- pulse(nodes, { by = 1.2 }) swells and settles, to say "look here".
pulse = action("pulse", "by", 0.6, function(pose, options)
    return { { 0.4, scaled(pose, options.by or 1.2) }, { 1, scaled(pose, 1, { ease = "smooth" }) } }
end)

--- wiggle(nodes, { by = 10 }) rocks from side to side by so many degrees.
wiggle = action("wiggle", "by", 0.8, function(pose, options)
    return each({ -1, 1, -0.6, 0.6, 0 }, function(lean, index)
        return { index / 5, { rotation = pose.rotation + lean * (options.by or 10), ease = "smooth" } }
    end)
end)
