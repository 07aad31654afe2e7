-- The lesson decks and the hubs: timelines of states, each with a placeholder for what it loads.

local slide_frames = { 24, 36, 47, 57, 66, 75, 86, 97, 107, 116, 126, 135, 145, 154, 162 }
local intro_frame, menu_frame = 1, 10

--- The placeholders and labels of states that begin on `frames`; the last one ends the timeline.
local function numbered_states(frames, label_stem)
    local labels = {}
    local placeholders = each(frames, function(first, index)
        if label_stem then
            labels[label_stem .. index] = first
        end
        return clip { name = "my_loadar_" .. index, from = first, to = (frames[index + 1] or first + 1) - 1 }
    end)
    return placeholders, labels
end

--- The strip along the bottom of the screen, in a lesson's colour.
function bar_strip(options)
    return slab(merged(placement(options), {
        bounds = { 0, bar.top, stage.width, stage.height },
        fill = darker(options[1], 0.28),
    }))
end

local function deck_arrow(direction, options)
    return hover_button(merged(options, {
        box { width = 100, height = 60, radius = 30, fill = colours.accent, lip = darker(colours.accent, 0.2) },
        icon { direction, size = 36 },
        x = direction == "forward" and 1054 or 936,
        y = bar.y,
        width = 104,
        height = 68,
    }))
end

local function deck_arrows(from)
    return {
        deck_arrow("back", { name = "pre_Btn", labels = { "preOver", "preOut" }, from = from }),
        deck_arrow("forward", { name = "nxt_Btn", labels = next_labels, from = from }),
    }
end

--- Slides out from under the card's left edge. Closed, only its tab is inside the mask.
local function menu_panel(first_slide)
    local left, right, middle_y = card.left, card.left + 336, 400
    local middle, fill = (left + right) / 2, darker(colours.lesson, 0.28)
    local function tab(name, symbol)
        return hover_button {
            icon { symbol, colour = colours.white },
            name = name,
            labels = { "arrow_over", "arrow_out" },
            swell = 1.2,
            x = right + 30,
            y = middle_y + 34,
            width = 60,
            height = 72,
        }
    end
    return clip {
        box { width = 120, height = 72, radius = 20, fill = fill, x = right, y = middle_y + 34 },
        box { width = 378.7, height = 172, radius = 20, fill = fill, x = middle - 20, y = middle_y - 16 },
        text { "In this lesson", size = 26, colour = colours.white, x = middle, y = middle_y - 68 },
        hover_button {
            box { width = 302, height = 80, fill = colours.card, lip = colours.rule },
            number_badge { 1, x = -118 },
            text { first_slide, size = 24, align = "left", x = -88, width = 230, lines = 2 },
            name = "button1",
            labels = { "button_over", "button_out" },
            swell = 1.04,
            x = middle,
            y = middle_y + 6,
            width = 302,
            height = 84,
        },
        tab("arrow_mc", "menu"),
        tab("arrow_mc2", "previous"),
        name = "rollover_body",
        x = -338.7,
        y = 50,
    }
end

--- deck { slides = 8, first_slide = "the title on the menu panel's entry" }
function deck(options)
    check_keys("deck", options, "slides first_slide")
    local frames = slice(slide_frames, 1, options.slides)
    local placeholders, labels = numbered_states(frames, "Slide_")
    local on_intro, on_menu = { to = menu_frame - 1 }, { from = menu_frame, to = frames[1] - 1 }
    return clip {
        page(),
        bar_strip { colours.lesson, name = "bar2" },
        clip(merged(on_intro, { name = "loader_intro" })),
        clip(merged(on_menu, { name = "my_loader_manu" })),
        placeholders,
        deck_arrow("back", merged(on_intro, { name = "intropre_Btn", opacity = 0.3 })),
        deck_arrow("forward", merged(on_intro, { name = "intronxt_Btn", labels = next_labels })),
        deck_arrows(menu_frame),
        pill_button(
            merged(
                on_menu,
                { "Start", icon = "play", name = "startBtn", x = stage.middle, y = 484, width = 240, height = 72 }
            )
        ),
        with(menu_panel(options.first_slide), on_menu),
        slab(
            merged(
                on_menu,
                { name = "mask_mov", bounds = { card.left, card.top, 440, card.bottom }, fill = colours.ink }
            )
        ),
        frames = frames[#frames],
        labels = merged(labels, { intro = intro_frame, Manu = menu_frame }),
    }
end

--- A deck with neither intro nor menu: slides_only_deck { 1, 13, 24 } lists its slides' frames.
function slides_only_deck(frames)
    local placeholders, labels = numbered_states(frames, "Slide_")
    return clip {
        page(),
        bar_strip { colours.lesson, name = "bar2" },
        placeholders,
        deck_arrows(1),
        frames = frames[#frames],
        labels = labels,
    }
end

--- frame_hub { sub_slides = 5, panels = { ... } }
function frame_hub(options)
    check_keys("frame_hub", options, "sub_slides panels")
    local count = options.sub_slides
    local placeholders = numbered_states(range(1, count))
    return clip { placeholders, step_buttons { reload = false }, panel_row(options.panels), frames = count }
end

--- label_hub { label_stem = "sl", frames = { 1, 6, 12 } }
function label_hub(options)
    check_keys("label_hub", options, "label_stem frames")
    local placeholders, labels = numbered_states(options.frames, options.label_stem)
    return clip { placeholders, step_buttons {}, frames = options.frames[#options.frames], labels = labels }
end
