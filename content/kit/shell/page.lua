-- What every slide stands on: the title strip and the card.

--- Everything above the bar, opaque, so that it covers any older copy beneath it.
function page(title)
    return {
        slab { bounds = { 0, 0, stage.width, bar.top }, fill = colours.lesson },
        large_box {
            width = card.width,
            height = card.height,
            radius = card.radius,
            fill = colours.card,
            x = stage.middle,
            y = card.y,
        },
        number_badge { lesson_number, x = 46, y = 38, radius = 23 },
        text { title or lesson.title, x = 84, y = 38, size = 32, colour = colours.white, align = "left", width = 920 },
    }
end

--- number_badge { 3, radius = 20, fill = accent, colour = ink }
function number_badge(options)
    check_piece("number_badge", options, "radius fill colour")
    local radius = options.radius or 20
    return piece(options, {
        disc { radius = radius, fill = options.fill or colours.accent },
        text { options[1], size = math.max(24, radius * 1.2), colour = options.colour },
    })
end

--- Which of `count` steps shows, at the bottom of the card.
function progress_dots(current, count)
    return each(range(1, count), function(index)
        return disc {
            radius = 6,
            fill = index == current and colours.lesson or colours.rule,
            x = stage.middle + spread(index, count, 22),
            y = card.dots_y,
            inert = true,
        }
    end)
end

--- A band of colour across the card from `top` down to its rounded bottom: grass, water, a table.
function ground(top, fill)
    local radius = card.radius
    return path {
        ("M%d %gH%dV%dq0 %d -%d %dH%dq-%d 0 -%d -%dz"):format(
            card.left,
            top,
            card.right,
            card.bottom - radius,
            radius,
            radius,
            radius,
            card.left + radius,
            radius,
            radius,
            radius
        ),
        bounds = { card.left, top, card.right, card.bottom },
        fill = fill or lighter(colours.grass, 0.6),
    }
end

--- A group that shows its nodes only on the card, for things that come in from beyond its edge.
function on_card(nodes)
    return group { nodes, window = { card.left, card.top, card.right, card.bottom } }
end

--- The root of a unit: slide { title = "...", node, ..., frames, labels, holds, sounds }
-- A sub-slide also says how many its hub has, as `of = 5`, and gets its progress dots.
function slide(options)
    check_keys("slide", options, "title of frames labels holds sounds")
    local place_in_hub = unit_name:byte(-1) - ("A"):byte() + 1
    return clip {
        page(options.title),
        flattened(options),
        options.of and progress_dots(place_in_hub, options.of),
        frames = options.frames,
        labels = options.labels,
        holds = options.holds,
        sounds = options.sounds,
    }
end
