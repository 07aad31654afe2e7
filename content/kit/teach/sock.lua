-- A single sock, since the picture set has them only in pairs.

local outline = "M-26 -50H12V8L34 22A16 16 0 0 1 18 49L-17 31Q-26 26 -26 14z"
local cuff_heel_and_toe = "M-30 -52H16V-38H-30zM-30 8Q-6 8 -8 40H-30zM32 16Q14 26 13 52H50V16z"

-- Each colour has a pattern of its own, so that partners can be found without seeing colours.
local designs = {
    red = { "#E5484D", "M-30 -26H16M-30 -13H16M-30 0H16", 5 },
    blue = { "#3E8BEF", "M-16 -27h.1M2 -27h.1M-7 -14h.1M-16 -1h.1M2 -1h.1M4 18h.1", 8 },
    yellow = { "#F2A30F", "M-26 -20l9.5 -8l9.5 8l9.5 -8l9.5 8M-26 -2l9.5 -8l9.5 8l9.5 -8l9.5 8", 4 },
    green = { "#3DA35D", "M-7 -28V-4M-17 -22L3 -10M3 -22L-17 -10", 4 },
}

--- sock { "red" | "blue" | "yellow" | "green", size = 100 }; `size` is its height.
function sock(options)
    check_piece("sock", options, "size")
    local colour, pattern, thickness = table.unpack(designs[options[1]] or fail("unknown sock '%s'", options[1]))
    local unit = (options.size or 100) / 100
    local svg = ([[
        <g transform="scale(%g) translate(-8 0)" stroke-linecap="round" stroke-linejoin="round">
          <clipPath id="sock"><path d="%s"/></clipPath>
          <g clip-path="url(#sock)">
            <path d="%s" fill="%s"/>
            <path d="%s" fill="none" stroke="white" stroke-width="%g"/>
            <path d="%s" fill="%s"/>
          </g>
        </g>]]):format(unit, outline, outline, colour, pattern, thickness, cuff_heel_and_toe, darker(colour, 0.28))
    return drawing(merged(placement(options), { svg = svg, bounds = { -36 * unit, -52 * unit, 36 * unit, 52 * unit } }))
end
