-- What the drag exercises share: things to drag, the hollows they leave, and the hand that shows how.

--- drag_tile { 7, name, and the keys of `tile` }: a tile that is picked up as a whole.
function drag_tile(options)
    local face = merged(options)
    for key in pairs(placement(options)) do
        face[key] = nil
    end
    return clip(merged(placement(options), { tile(face) }))
end

--- tile_hollow { width, height = width, fill = tray }: what is seen where a tile has been taken away.
function tile_hollow(options)
    check_piece("tile_hollow", options, "width height fill")
    local height = options.height or options.width
    return box(merged({ fill = colours.tray }, options, { height = height, radius = math.min(16, height / 5) }))
end

--- carrying_hand { colour = ink }: a `pointing_hand` with a tile that gives no number away.
function carrying_hand(options)
    check_piece("carrying_hand", options, "colour")
    local unknown = text { "?", size = 40, colour = options.colour }
    return pointing_hand(merged(placement(options), { tile { unknown, width = 64, y = -22 } }))
end

--- The actions by which a hand appears, travels to a place and is gone.
-- show_the_way(hand, { x, y, time, on })
function show_the_way(hand, options)
    check_keys("show_the_way", options, "x y time on")
    return {
        show(hand, { how = "fade", on = options.on }),
        move(hand, { x = options.x, y = options.y, time = options.time or 1.3 }),
        pulse(hand, { by = 1.1 }),
        hide(hand),
    }
end
