-- Lettering. In any text, "{tens|4 tens}" sets words bold in a colour: one of `colours`, or "#RRGGBB".

local anchors = { left = 0, centre = 0.5, right = 1 }
local smallest_size = 18

local function markup_of(words, options)
    local escaped = words:gsub("[<>&]", { ["<"] = "&lt;", [">"] = "&gt;", ["&"] = "&amp;" })
    local coloured = escaped:gsub("{([#%w_]+)|(.-)}", function(name, inner)
        local colour = colours[name] or name:match("^#%x+$") or fail("unknown colour '%s'", name)
        return ('<span foreground="%s" weight="bold">%s</span>'):format(colour, inner)
    end)
    -- Children learn "f" and "i" as two letters, so ligatures are off.
    return ('<span foreground="%s" weight="%s" font_features="liga=0">%s</span>'):format(
        options.colour or colours.ink,
        options.plain and "normal" or "bold",
        coloured
    )
end

--- The words of a text without their colours, to be spoken.
function without_colours(words)
    return (words:gsub("{[#%w_]+|(.-)}", "%1"))
end

local function request_for(words, options)
    local size = options.size or 28
    if size < smallest_size then
        fail("'%s' is set smaller than %d", words, smallest_size)
    end
    return {
        markup = markup_of(words, options),
        size = size,
        width = options.width or stage.width,
        anchor = anchors[options.align or "centre"] or fail("unknown align '%s'", options.align),
        leading = 1.3,
    }
end

--- text { "words", size = 28, colour = ink, plain = false, align = "centre", width, lines = 1 }
-- Bold unless `plain`. The block of lines is centred on y; x is its left end, middle or right end,
-- by `align`. It wraps at `width`, and must fit in `lines`. The node has a `width` and a `height`.
function text(options)
    check_piece("text", options, "size colour plain align width lines")
    local words = tostring(options[1])
    local request = request_for(words, options)
    local measured = native.text(request)
    local room = (options.lines or 1) * request.leading * request.size
    if measured.width > request.width + 1 or measured.height > room + 1 then
        fail("'%s' overflows its box of %g wide and %d line(s)", words, request.width, options.lines or 1)
    end
    return lettered_node("Text", options, measured)
end

--- text_field { name = "my_time", "1:00", width = 100, size = 28, colour = ink }
-- A centred line of digits and colons that a behaviour writes.
function text_field(options)
    check_piece("text_field", options, "size colour width")
    local alphabet = "0123456789:"
    local request = request_for(alphabet, { size = options.size, colour = options.colour })
    local index = native.field(merged(request, {
        alphabet = alphabet,
        words = tostring(options[1] or ""),
        field_width = options.width,
    }))
    return lettered_node("Field", options, { index = index, width = options.width })
end
