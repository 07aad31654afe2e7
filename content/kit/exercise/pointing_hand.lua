-- The hand that shows a tap or a drag.

--- pointing_hand { node, ..., size = 72 }: a hand with its fingertip at x and y, and what it carries.
function pointing_hand(options)
    check_piece("pointing_hand", options, "size")
    local size = options.size or 72
    return piece(merged(options, { inert = true }), {
        flattened(options),
        picture { "backhand-index-pointing-up-medium", size = size, x = 0.1 * size, y = 0.44 * size },
    })
end
