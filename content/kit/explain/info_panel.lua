-- The information panels: a handle in the bar, and a body that rises from behind it.

local kinds = {
    goals = { title = "Goals", picture = "star", handle = "LO_movBtn" },
    words = { title = "Words", picture = "open-book", handle = "LO_movBtn" },
    teacher = { title = "Teacher", picture = "light-bulb", handle = "TG_movBtn" },
}

local body_left, body_right = 36, 1094
local text_left, text_size = 196, 22
local page_frames = { 1, 10, 20, 29, 40, 51, 61 }

--- Where the cross lies on the stage, below the top of an open body.
panel_cross = { x = body_right - 42, below_top = 42 }

--- One page, from the body's top at y 0: its paragraphs, and any figure beside them.
local function page_of(items, height, right, size)
    check_keys("a panel's page", items, "figure figure_width")
    local text_right = right - (items.figure and (items.figure_width or 260) or 0)
    local paragraphs = each(items, function(words)
        return text { words, size = size, plain = true, align = "left", width = text_right - text_left - 24, lines = 12 }
    end)
    local needed = 0
    for _, paragraph in ipairs(paragraphs) do
        needed = needed + paragraph.height
    end
    local gap = math.min(size, (height - 24 - needed) / math.max(1, #paragraphs - 1))
    if gap < 4 then
        fail("the panel's text overflows its body of %g", height)
    end

    local y = (height - needed - gap * (#paragraphs - 1)) / 2
    return {
        each(paragraphs, function(paragraph)
            local top = y
            y = y + paragraph.height + gap
            return {
                disc { radius = 5, fill = colours.lesson, x = text_left + 5, y = top + 0.68 * size },
                with(paragraph, { x = text_left + 24, y = top + paragraph.height / 2 }),
            }
        end),
        items.figure and group { items.figure, x = (text_right + right) / 2, y = height / 2 },
    }
end

--- The timeline of a body that turns pages. Pages beyond those given stay empty.
local function paged(options, height, right, top)
    local labels = {}
    for index, frame in ipairs(page_frames) do
        labels["s" .. index] = frame
    end
    local pages = each(options.pages, function(items, index)
        local first = page_frames[index]
        return group {
            page_of(items, height, right, options.size or text_size),
            text { ("%d of %d"):format(index, #options.pages), size = 18, plain = true, x = 108, y = height - 92 },
            y = top,
            from = first,
            to = page_frames[index + 1] - 1,
            keys = index > 1 and { { first, x = 16 }, { first + 7, x = 0 } } or nil,
        }
    end)
    local function turner(direction, name, x)
        return round_button { direction, name = name, labels = next_labels, radius = 27, x = x, y = top + height - 44 }
    end
    return {
        pages,
        turner("previous", "pre_btn", 77),
        turner("next", "nxt_btn", 139),
        symbol = options.paged_symbol,
        frames = 104,
        labels = labels,
        holds = { 9 },
    }
end

--- info_panel { "paragraph", ..., kind = "goals" | "words" | "teacher", symbol = "LO_mov_8",
--              open = the body's y when open, closed = { 0, 47.05 }, figure = node, figure_width = 260, size = 22 }
-- The body is as tall as its travel. A panel that fades gives `height` in place of `open`. One that
-- turns pages gives `paged_symbol` and `pages = { { "paragraph", ..., figure = node }, ... }`.
-- Place it with `panel_row`.
function info_panel(options)
    check_keys("info_panel", options, "kind symbol open closed height figure figure_width pages paged_symbol size")
    local kind = kinds[options.kind] or fail("unknown kind of panel '%s'", options.kind)
    local closed = options.closed or { 0, 47.05 }
    local height = options.height or closed[2] - options.open
    -- In the body's own coordinates: just behind the bar, or in view if it only fades.
    local top = bar.top - closed[2] - (options.height or 0)
    local right = panel_cross.x - 40

    local contents = options.pages and paged(options, height, right, top)
        or {
            group {
                page_of(
                    merged(flattened(options), { figure = options.figure, figure_width = options.figure_width }),
                    height,
                    right,
                    options.size or text_size
                ),
                y = top,
            },
        }
    local heading_y = top + (options.pages and math.min(70, height / 2 - 62) or height / 2 - 18)
    local face = {
        -- It reaches down behind the bar, so only its upper corners are seen.
        large_box {
            width = body_right - body_left,
            height = height + 24,
            radius = 22,
            fill = colours.white,
            stroke = darker(colours.lesson, 0.28),
            thickness = 4,
            x = (body_left + body_right) / 2,
            y = top + height / 2 + 14,
        },
        box { width = 128, height = height - 18, fill = colours.wash, x = 108, y = top + height / 2 + 1 },
        picture { kind.picture, size = 44, x = 108, y = heading_y - 4 },
        text { kind.title, size = 26, colour = darker(colours.lesson, 0.15), x = 108, y = heading_y + 38 },
    }
    local cross = round_button {
        "cross",
        name = "cross_btn",
        labels = { "cross_in", "cross_out" },
        radius = 27,
        fill = colours.wash,
        x = panel_cross.x,
        y = top + panel_cross.below_top,
    }

    local body = clip(merged(contents, {
        name = "Text_mov",
        x = closed[1],
        y = closed[2],
        opacity = options.height and 0 or 1,
        window = { closed[1], 0, closed[1] + stage.width, bar.top },
    }, { face, flattened(contents), cross }))
    return { kind = kind, symbol = options.symbol, body = body, height = height }
end

--- Panels with their handles side by side in the bar, to be listed last on a slide. Shorter bodies
-- lie above taller ones, so that every open panel's cross can be reached.
function panel_row(panels)
    local clips = each(panels or {}, function(panel, index)
        local fill = lighter(colours.lesson, 0.85)
        local handle = hover_button {
            box { width = 104, height = 60, radius = 14, fill = fill, lip = darker(fill, 0.22) },
            picture { panel.kind.picture, size = 28, y = -12 },
            text { panel.kind.title, size = 18, y = 16 },
            name = panel.kind.handle,
            labels = { "btn_Over", "btn_Out" },
            swell = 1.05,
            x = 42 + 112 * index + panel.body.x,
            y = bar.y,
            width = 106,
            height = 66,
        }
        local whole = clip { panel.body, handle, symbol = panel.symbol, name = panel.symbol, x = -panel.body.x }
        whole.height = panel.height
        return whole
    end)
    table.sort(clips, function(a, b)
        return a.height > b.height
    end)
    return clips
end
