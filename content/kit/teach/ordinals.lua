-- Places in an order: how they are written, and how they are counted off.

--- The two letters that follow the numeral: those that end the place's name.
function ordinal_ending(place)
    return ordinal_names[place]:sub(-2)
end

--- place_tag { 3, size = 28, faint = false } reads "3rd".
function place_tag(options)
    check_piece("place_tag", options, "size faint")
    local place, size = options[1], options.size or 28
    local fill = options.faint and colours.tray or colours.accent
    return piece(options, {
        box {
            width = (place < 10 and 2.7 or 3.1) * size,
            height = 1.5 * size,
            radius = size,
            fill = fill,
            stroke = darker(fill, 0.2),
            thickness = 2,
        },
        text { place .. ordinal_ending(place), size = size },
    })
end

--- place_label { 3, size = 32 }: the tag, and below it the word "third".
function place_label(options)
    check_piece("place_label", options, "size")
    local place, size = options[1], options.size or 32
    return piece(options, {
        place_tag { place, size = size },
        text { ordinal_names[place], size = size, y = 1.55 * size },
    })
end

--- Beats that say "First. Second." and so on. Each of `things` hops in its turn, and `reveal`,
-- which is `show` if not given, acts on its tag.
function count_places(things, tags, reveal)
    return each(things, function(thing, place)
        return beat {
            capitalised(ordinal_names[place]) .. ".",
            move(thing, { hop = 16, time = 0.5 }),
            (reveal or show)(tags[place]),
            pause = 0.15,
        }
    end)
end

--- counting_arrow { "left" | "right" | "top" | "bottom" } stands at that end and points away from it.
function counting_arrow(options)
    check_piece("counting_arrow", options, "")
    local turns = { left = 0, top = 90, right = 180, bottom = 270 }
    return piece(options, {
        icon { "forward", size = 64, colour = colours.lesson, rotation = turns[options[1]] },
    })
end
