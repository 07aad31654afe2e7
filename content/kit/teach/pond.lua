-- The frog, and the pond across which it hops in equal steps.

local water = "#BFE4FA"

--- frog { size = 96 } sits with its feet at x and y.
function frog(options)
    check_piece("frog", options, "size")
    local size = options.size or 96
    local one_side = [[
        <ellipse cx="31" cy="-19" rx="13" ry="18" transform="rotate(28 31 -19)" fill="#4DA83C"/>
        <path d="M27 -3H46" stroke="#4DA83C" stroke-width="7" stroke-linecap="round"/>
        <circle cx="19" cy="-79" r="14" fill="#6CC94F"/>]]
    local one_side_in_front = [[
        <path d="M20 -32L15 -4M9 -3H22" stroke="#3C9130" stroke-width="7" stroke-linecap="round"/>
        <circle cx="19" cy="-79" r="9" fill="#FFFFFF"/><circle cx="19" cy="-78" r="5" fill="#22304A"/>
        <circle cx="26" cy="-57" r="4.5" fill="#FF9FB2"/>]]
    local body = [[
        <ellipse cy="-27" rx="26" ry="26" fill="#6CC94F"/><ellipse cy="-21" rx="15" ry="18" fill="#E9F7C4"/>
        <ellipse cy="-61" rx="36" ry="21" fill="#6CC94F"/>
        <path d="M-16 -59Q0 -45 16 -59" fill="none" stroke="#22304A" stroke-width="3" stroke-linecap="round"/>]]
    local function both_sides(svg)
        return ('%s<g transform="scale(-1 1)">%s</g>'):format(svg, svg)
    end
    return drawing(merged(placement(options), {
        svg = ('<g transform="scale(%g)">%s</g>'):format(
            size / 100,
            both_sides(one_side) .. body .. both_sides(one_side_in_front)
        ),
        bounds = { -size / 2, -0.94 * size, size / 2, 0.02 * size },
    }))
end

--- lily_pad { width = 80 }
function lily_pad(options)
    check_piece("lily_pad", options, "width")
    local across = (options.width or 80) / 2
    local down = 6 + across / 4
    local outline = "M0 0L%g %gA%g %g 0 1 1 %g %gz"
    return path(merged(placement(options), {
        outline:format(0.31 * across, 0.95 * down, across, down, 0.71 * across, 0.71 * down),
        bounds = { -across, -down, across, down },
        fill = "#2E9457",
        stroke = "#1F7343",
        thickness = 2,
    }))
end

local function reeds(x, y)
    local function bulrush(lean, height)
        return {
            line { { 0, 0 }, { lean, -height }, stroke = "#4DA83C" },
            line { { lean * 0.7, -height * 0.7 }, { lean * 0.93, -height * 0.93 }, stroke = "#9A6633", thickness = 10 },
        }
    end
    return group { bulrush(-14, 70), bulrush(0, 96), bulrush(14, 78), x = x, y = y }
end

--- frog_pond { last = 20, landings = { 2, 4, 6 }, y, size = 26, frog_size = 96 }
-- Lily pads across the card at `y`, numbered from 0 to `last`, with the frog on 0.
-- Parts: `frog`; `x_of(n)`; and for each landing `lights[n]`, its lit numeral, and
-- `hop_to(n, timing)`, the actions by which the frog gets there, leaves an arrow and lights it.
function frog_pond(options)
    check_keys("frog_pond", options, "last landings y size frog_size")
    local last, y, size = options.last, options.y, options.size or 26
    local pitch = math.min(92, 960 / last)
    local label_y = y + 22 + pitch / 8 + size / 2
    local function x_of(number)
        return stage.middle + spread(number + 1, last + 1, pitch)
    end
    local pads = each(range(0, last), function(number)
        return {
            lily_pad { width = 0.86 * pitch, x = x_of(number), y = y },
            text { number, size = size, x = x_of(number), y = label_y },
        }
    end)

    local hopper = frog { size = options.frog_size, x = x_of(0), y = y }
    local arrows, lights, traces = {}, {}, {}
    for index, number in ipairs(options.landings) do
        local from, to = x_of(options.landings[index - 1] or 0), x_of(number)
        arrows[number] = line {
            { from + 6, y - 22 },
            { to - 6, y - 22 },
            bend = 0.36 * (to - from),
            head = true,
            stroke = colours.lesson,
        }
        lights[number] = group {
            disc { radius = 0.9 * size, fill = colours.accent },
            text { number, size = size },
            x = to,
            y = label_y,
        }
        traces[index] = { arrows[number], lights[number] }
    end
    local function hop_to(number, timing)
        local leap = merged({ time = 0.6, delay = 0 }, timing or {})
        local landed = merged(leap, { time = 0.3, delay = leap.delay + 0.8 * leap.time })
        return {
            move(hopper, merged(leap, { x = x_of(number), hop = 30 + pitch / 3 })),
            show(arrows[number], merged(landed, { how = "fade" })),
            show(lights[number], landed),
        }
    end

    local top, bottom = y - 34, label_y + size + 10
    return piece({}, {
        reeds(46, top + 24),
        reeds(1084, top + 24),
        slab { bounds = { card.left, top, card.right, bottom }, fill = water },
        pads,
        traces,
        hopper,
    }, { frog = hopper, x_of = x_of, hop_to = hop_to, lights = lights })
end
