-- What all exercises share: tiles, targets, markers, the reload in the corner, and feedback.

--- tile { 7, width = 80, height = width, size, colour = the lesson's, look = "right" or "wrong" }
-- The face of something to drag or tap. Its first entry is its words, or a node to show on it.
function tile(options)
    check_piece("tile", options, "width height size colour look")
    local width = options.width or 80
    local height = options.height or width
    local solid = options.look and colours[options.look]
    local edge = solid and darker(solid, 0.25) or lighter(options.colour or colours.lesson, 0.45)
    local shown = options[1]
    if shown and not is_node(shown) then
        shown =
            text { shown, size = options.size or height * 0.52, colour = solid and colours.white, width = width - 4 }
    end
    return piece(options, {
        box {
            width = width,
            height = height,
            radius = math.min(16, height / 5),
            fill = solid or colours.white,
            stroke = edge,
            thickness = 2,
            lip = edge,
        },
        shown,
        solid and mark { options.look, size = 26, x = width / 2 - 8, y = 8 - height / 2, inert = true },
    })
end

--- The size of a tile with its outline and lip, as the `item` of a `drop_marker`.
function tile_extent(width, height)
    return { width + 2, (height or width) + 6 }
end

--- well { width, height = width, colour = the lesson's }: the dashed place into which things go.
function well(options)
    check_piece("well", options, "width height colour")
    local colour = options.colour or colours.lesson
    return box(merged(placement(options), {
        width = options.width,
        height = options.height,
        fill = blend(colours.white, colour, 0.08),
        stroke = lighter(colour, 0.25),
        dashed = true,
    }))
end

--- marker { name, x, y, width, height }: an unseen clip whose place, and size if any, code reads.
function marker(options)
    check_piece("marker", options, "width height")
    return clip(merged(placement(options), {
        options.width and area { width = options.width, height = options.height },
        inert = true,
    }))
end

--- drop_marker { name, x, y, width, height = width, item = { width, height } }, for a drawn place.
-- Code accepts an item that merely touches the marker, so the marker is smaller than the place by
-- the size of the `item`: the two touch just when the item's middle is over the place.
function drop_marker(options)
    check_piece("drop_marker", options, "width height item")
    return marker(merged(placement(options), {
        width = options.width - options.item[1],
        height = (options.height or options.width) - options.item[2],
    }))
end

--- An exercise's own reload, in the card's top right corner: corner_reload { name = "reloadBtn" }
function corner_reload(options)
    check_piece("corner_reload", options, "")
    return round_button(merged({
        "reload",
        name = "reloadBtn",
        labels = reload_labels,
        radius = 28,
        fill = colours.wash,
        x = 1068,
        y = 116,
    }, options))
end

--- feedback_clip { name, idle = nodes, shown = node or scene, sound = effect }
-- Rests on frame 1. Each move to frame 2 starts `shown` afresh, and the clip holds there.
function feedback_clip(options)
    check_piece("feedback_clip", options, "idle shown sound")
    return clip(merged(placement(options), {
        options.idle and group { options.idle, to = 1 },
        group { options.shown, from = 2, afresh = true },
        frames = 2,
        holds = { 1, 2 },
        sounds = { [2] = options.sound },
    }))
end

--- star_burst { radius = 150 }: stars that fly out from x and y once, and are gone.
function star_burst(options)
    check_piece("star_burst", options, "radius")
    local radius = options.radius or 150
    local stars = each(range(1, 10), function(index)
        local angle, reach = index * math.pi / 5 + 0.3, radius * (index % 2 == 0 and 1 or 0.7)
        return picture {
            "star",
            size = index % 2 == 0 and 44 or 30,
            to = 27,
            keys = {
                { 1 },
                { 18, x = reach * math.cos(angle), y = 0.7 * reach * math.sin(angle) },
                { 27, opacity = 0 },
            },
        }
    end)
    return group(merged(placement(options), { stars, frames = 28, holds = { 28 }, inert = true }))
end

--- success_clip { "shown words", say = "spoken words", onward = one of way_on, name = "right", x, y, width, size }
-- Nothing on frame 1; from frame 2 a cheer, stars, and the owl's praise, which stays.
function success_clip(options)
    check_piece("success_clip", options, "say onward width size")
    local praise = owl_says { options[1], mark = "right", width = options.width, size = options.size }
    return feedback_clip(merged({ name = "right", inert = true }, placement(options), {
        shown = scene {
            star_burst {},
            praise,
            beat { show(praise), sound = effects.cheer, pause = 0.3 },
            beat { options.say, wiggle(praise.owl) },
            beat { options.onward },
        },
    }))
end
