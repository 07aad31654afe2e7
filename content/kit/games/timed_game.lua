-- What the timed games share: clock, score, the start and submit buttons, and the result panel.

require "shell.buttons"

--- A picture and a field on a pill. Code looks for the field beside the pill, not inside it.
local function gauge(picture_name, field, x, y)
    return {
        group {
            box { width = 148, height = 54, radius = 27, fill = colours.tray },
            picture { picture_name, size = 36, x = -44 },
            x = x,
            y = y,
        },
        text_field(merged(field, { width = 96, size = 32, x = x + 20, y = y })),
    }
end

--- The listed nodes, each placed on the frames `from` to `to` of their parent.
function on_frames(from, to, nodes)
    return each(flattened(nodes), function(node)
        return with(node, { from = from, to = to })
    end)
end

--- A result panel is silent, so a game names the button that goes on while it is still talking.
after_the_game = way_on_when("the game is over", "slide")

--- game_clock("1:00"), in the card's top left corner.
function game_clock(start)
    return gauge("alarm-clock", { start, name = "my_time" }, 112, card.sentence_y)
end

--- game_score(), in the card's top right corner unless it is given an x.
function game_score(x)
    return gauge("star", { 0, name = "my_score" }, x or 1018, card.sentence_y)
end

--- start_button { name = "Start_btn" }, at the foot of the card.
function start_button(options)
    check_piece("start_button", options, "")
    return pill_button(merged({
        "Start",
        icon = "play",
        name = "Start_btn",
        labels = { "start_over", "start_out" },
        width = 240,
        height = 72,
        x = stage.middle,
        y = 484,
    }, options))
end

--- "Done", in the middle of the bar.
function submit_button()
    return pill_button { "Done", icon = "tick", name = "submitBtn", width = 170, x = stage.middle, y = bar.y }
end

--- Dims the card and takes its taps, but for a gap at `free`; if that is `lit`, the reload shows in
-- it undimmed. The veil has the colour of the card's frame, so its square corners are not seen.
local function veil(free)
    local reach = 36
    local whole = { card.left, card.top, card.right, card.bottom }
    local dimming = drawing { bounds = whole, fill = colours.lesson, fill_opacity = 0.2 }
    if not free then
        return dimming
    end
    local left, top, right, bottom = free.x - reach, free.y - reach, free.x + reach, free.y + reach
    return {
        with(dimming, { inert = true }),
        drawing { bounds = { card.left, card.top, card.right, top } },
        drawing { bounds = { card.left, top, left, bottom } },
        drawing { bounds = { right, top, card.right, bottom } },
        drawing { bounds = { card.left, bottom, card.right, card.bottom } },
        free.lit and corner_reload { name = "reload_face", inert = true },
    }
end

--- Where a result panel leaves the exercise's own reload free.
reload_gap = { x = 1068, y = 118, lit = true }

--- A dialog's size and height on the stage, and where its parts lie from its middle. A game takes
-- the one whose button lies clear of its answers, or a last touch at 0:00 would wipe the result.
local dialogs = {
    upright = {
        y = 330,
        sheet = { width = 520, height = 364 },
        picture = { x = -156, y = -108 },
        heading = { x = 64, y = -108 },
        score = { y = -14 },
        button = { y = 128 },
    },
    -- Above a tray along the foot of the card.
    raised = {
        y = 236,
        sheet = { width = 600, height = 296 },
        picture = { x = -220, y = -66 },
        heading = { x = 0, y = -106 },
        score = { y = -40 },
        line = { y = 22 },
        button = { y = 90 },
    },
    -- Low enough to leave the learner's work in view above it.
    banner = {
        y = 438,
        sheet = { width = 1054, height = 148 },
        picture = { x = 430 },
        heading = { x = 70, y = -30 },
        line = { x = 70, y = 32 },
        button = { x = -377 },
    },
}

--- result_panel { hint = "words", praise = "words", out_of = 100, free = { x, y, lit },
--                 dialog = "upright", "raised" or "banner", heading = "Good try!", mark = "wrong" }
-- Frame 1 has the heading and the hint; frame 2 cheers. With `out_of` both show the final score.
-- Nothing in it moves or sounds, since its frame is set while it is hidden.
function result_panel(options)
    check_keys("result_panel", options, "hint praise out_of free dialog heading mark")
    local dialog = dialogs[options.dialog or "upright"]
    local line_place = dialog.line or { y = options.out_of and 54 or 16 }

    local function look(frame, picture_name, mark_kind, heading, line)
        local colour = colours[mark_kind or "lesson"]
        local face = group {
            large_box(merged(dialog.sheet, { radius = 24, fill = colours.white, stroke = colour, thickness = 6 })),
            piece(dialog.picture, {
                picture { picture_name, size = 112 },
                mark_kind and mark { mark_kind, x = 48, y = 34 },
            }),
            text(merged(dialog.heading, { heading, size = 50, colour = colour })),
            text(merged(line_place, { line, size = options.out_of and 26 or 30, width = 496, lines = 2 })),
            options.out_of and group {
                box { width = 300, height = 64, radius = 32, fill = colours.tray },
                picture { "star", size = 44, x = -112 },
                text { "of " .. options.out_of, size = 30, plain = true, align = "left", x = 24, y = 4 },
                y = dialog.score.y,
            },
            x = stage.middle,
            y = dialog.y,
        }
        local final_score = options.out_of
            and text_field {
                0,
                name = "finalScore",
                size = 46,
                width = 100,
                x = stage.middle - 32,
                y = dialog.y + dialog.score.y,
            }
        return on_frames(frame, frame, { face, final_score })
    end

    return clip {
        veil(options.free),
        look(1, "owl", options.mark, options.heading or "Good try!", options.hint),
        look(2, "trophy", "right", "Well done!", options.praise),
        pill_button {
            "Play again",
            icon = "reload",
            name = "play_again",
            labels = { "PA_over", "PA_out" },
            fill = colours.lesson,
            width = 250,
            height = 64,
            x = stage.middle + (dialog.button.x or 0),
            y = dialog.y + (dialog.button.y or 0),
        },
        name = "timeOver",
        frames = 2,
        holds = { 1, 2 },
    }
end

--- The five digits in which even or odd numbers end, and the sentence that says so.
function last_digits(parity)
    local digits = range(parity == "even" and 0 or 1, 9, 2)
    return digits, ("%s numbers end in %d, %d, %d, %d or %d."):format(capitalised(parity), table.unpack(digits))
end

--- "Fourteen ends in four. It is even."
function parity_reason(number)
    return ("%s ends in %s. It is %s."):format(
        capitalised(number_name(number)),
        number_name(number % 10),
        parity_of(number)
    )
end
