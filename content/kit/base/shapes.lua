-- Plain shapes, icons and pictures. Each is centred on its x and y unless it is given by points.

local paint_keys = "fill stroke thickness dashed"

local function paint_of(options)
    local paint = ('fill="%s"'):format(options.fill or "none")
    if options.stroke then
        local thickness = options.thickness or 3
        paint = paint
            .. (' stroke="%s" stroke-width="%g" stroke-linecap="round" stroke-linejoin="round"'):format(
                options.stroke,
                thickness
            )
            .. (options.dashed and (' stroke-dasharray="%g"'):format(2.8 * thickness) or "")
    end
    return paint
end

--- `bounds` are the outline's own; the stroke is added to them.
local function shape(options, svg, bounds)
    local margin = options.stroke and (options.thickness or 3) / 2 or 0
    return drawing(merged(placement(options), {
        svg = svg,
        bounds = { bounds[1] - margin, bounds[2] - margin, bounds[3] + margin, bounds[4] + margin },
    }))
end

local function rounded_rectangle(options, drop, paint)
    local width, height = options.width, options.height or options.width
    local radius = math.min(options.radius or 16, width / 2, height / 2)
    local element = '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" %s/>'
    return element:format(-width / 2, drop - height / 2, width, height, radius, paint_of(paint))
end

--- box { width, height, radius = 16, fill, stroke, thickness = 3, dashed, lip }
-- `lip` is the colour of an edge that shows below it, as on something that can be pressed.
function box(options)
    check_piece("box", options, paint_keys .. " width height radius lip")
    local across, down = options.width / 2, (options.height or options.width) / 2
    local svg, drop = rounded_rectangle(options, 0, options), options.lip and 4 or 0
    if options.lip then
        local lip_paint = merged(options, { fill = options.lip, stroke = options.stroke and options.lip })
        svg = rounded_rectangle(options, drop, lip_paint) .. svg
    end
    return shape(options, svg, { -across, -down, across, down + drop })
end

--- disc { radius, ... } is painted like a box.
function disc(options)
    check_piece("disc", options, paint_keys .. " radius lip")
    return box(merged(options, { width = 2 * options.radius }))
end

--- slab { bounds = { l, t, r, b }, fill }: an opaque rectangle, which spares the painting of all
-- that it covers.
function slab(options)
    check_piece("slab", options, "bounds fill")
    return drawing(options)
end

--- large_box { width, height, radius = 16, fill, stroke, thickness = 3 } looks like a box, but is a
-- slab in a thin frame, which is quick to paint at any size. It must not be turned.
function large_box(options)
    check_piece("large_box", options, "width height radius fill stroke thickness")
    local radius = options.radius or 16
    local across, down, edge = options.width / 2, options.height / 2, (options.thickness or 3) + 2
    local straight = down - radius
    local function frame_part(bounds)
        return shape(
            { stroke = options.stroke, thickness = options.thickness },
            rounded_rectangle(options, 0, options),
            bounds
        )
    end
    return piece(options, {
        frame_part { -across, -down, across, 2 - straight },
        frame_part { -across, straight - 2, across, down },
        frame_part { -across, -straight, edge + 2 - across, straight },
        frame_part { across - edge - 2, -straight, across, straight },
        slab { bounds = { edge - across, -straight, across - edge, straight }, fill = options.fill },
    })
end

--- area { width, height } can be touched and measured, but not seen.
function area(options)
    check_piece("area", options, "width height")
    local across, down = options.width / 2, (options.height or options.width) / 2
    return drawing(merged(placement(options), { bounds = { -across, -down, across, down } }))
end

--- path { "M0 0 L10 10", bounds = { l, t, r, b }, fill, stroke, thickness, dashed }
function path(options)
    check_piece("path", options, paint_keys .. " bounds")
    return shape(options, ('<path d="%s" %s/>'):format(options[1], paint_of(options)), options.bounds)
end

--- line { { x1, y1 }, { x2, y2 }, stroke = ink, thickness = 4, dashed, bend = 0, head = false }
-- `bend` is how far its middle bows to the left of its way, so upward when it runs to the right.
-- With `head` it is an arrow.
function line(options)
    check_piece("line", options, "stroke thickness dashed bend head")
    local x1, y1, x2, y2 = options[1][1], options[1][2], options[2][1], options[2][2]
    local paint = { stroke = options.stroke or colours.ink, thickness = options.thickness or 4 }
    local bow = (options.bend or 0) / math.sqrt((x2 - x1) ^ 2 + (y2 - y1) ^ 2)
    local aside_x, aside_y = (y2 - y1) * bow, (x1 - x2) * bow
    local pull_x, pull_y = (x1 + x2) / 2 + 2 * aside_x, (y1 + y2) / 2 + 2 * aside_y
    local svg = ('<path d="M%g %gQ%g %g %g %g" %s/>'):format(
        x1,
        y1,
        pull_x,
        pull_y,
        x2,
        y2,
        paint_of(merged(paint, { dashed = options.dashed }))
    )

    local barb = options.head and 7 + 1.6 * paint.thickness or 0
    if options.head then
        local back = math.atan(pull_y - y2, pull_x - x2)
        local function tip(turn)
            return ("%g %g"):format(x2 + barb * math.cos(back + turn), y2 + barb * math.sin(back + turn))
        end
        svg = svg .. ('<path d="M%sL%g %gL%s" %s/>'):format(tip(0.6), x2, y2, tip(-0.6), paint_of(paint))
    end
    return shape(merged(options, paint), svg, {
        math.min(x1, x2) + math.min(0, aside_x) - barb,
        math.min(y1, y2) + math.min(0, aside_y) - barb,
        math.max(x1, x2) + math.max(0, aside_x) + barb,
        math.max(y1, y2) + math.max(0, aside_y) + barb,
    })
end

local speaker = "M-14 -4h5l7 -7v22l-7 -7h-5z"

--- In a box of 32 by 32 around the origin: what is stroked, and what is filled as well.
local icons = {
    next = { "M-5 -12L7 0L-5 12" },
    previous = { "M5 -12L-7 0L5 12" },
    forward = { "M-13 0H13M3 -10L13 0L3 10" },
    back = { "M13 0H-13M-3 -10L-13 0L-3 10" },
    reload = { "M9.5 7.5A12 12 0 1 1 10.5 -5M11.5 -13V-4H2.5" },
    home = { "M-14 0L0 -13L14 0M-10 -2V13H10V-2" },
    power = { "M-7.5 -8.5A12 12 0 1 0 7.5 -8.5M0 -13V0" },
    tick = { "M-12 1L-4 9L12 -9" },
    cross = { "M-10 -10L10 10M10 -10L-10 10" },
    menu = { "M-12 -9H12M-12 0H12M-12 9H12" },
    play = { "", "M-8 -12L12 0L-8 12z" },
    sound = { "M5 -5Q8 0 5 5M10.5 -10Q17 0 10.5 10", speaker, thickness = 3 },
    muted = { "M5 -5L14 5M14 -5L5 5", speaker, thickness = 3 },
}

--- icon { "tick", size = 32, colour = ink }
function icon(options)
    check_piece("icon", options, "size colour")
    local art = icons[options[1]] or fail("unknown icon '%s'", options[1])
    local half, colour = (options.size or 32) / 2, options.colour or colours.ink
    local paint = { stroke = colour, thickness = art.thickness or 5 }
    local svg = ('<g transform="scale(%g)"><path d="%s" %s/><path d="%s" %s/></g>'):format(
        half / 16,
        art[1],
        paint_of(paint),
        art[2] or "",
        paint_of(merged(paint, { fill = colour }))
    )
    return shape(placement(options), svg, { -half * 1.1, -half * 1.1, half * 1.1, half * 1.1 })
end

--- picture { "red-apple", size = 64, mirrored = false }, by its name in the picture set.
function picture(options)
    check_piece("picture", options, "size mirrored")
    local half = (options.size or 64) / 2
    local svg = ('<g transform="scale(%g %g) translate(-16 -16)">%s</g>'):format(
        (options.mirrored and -half or half) / 16,
        half / 16,
        native.picture(options[1])
    )
    return shape(options, svg, { -half, -half, half, half })
end
