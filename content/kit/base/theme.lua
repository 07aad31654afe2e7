-- The course's colours, the lessons, and where things lie on the stage.

frame_rate = 24

--- `colour` moved by `share` toward `other`; all are "#RRGGBB".
function blend(colour, other, share)
    local function channel(at)
        local from, to = tonumber(colour:sub(at, at + 1), 16), tonumber(other:sub(at, at + 1), 16)
        return math.floor(from + (to - from) * share + 0.5)
    end
    return ("#%02X%02X%02X"):format(channel(2), channel(4), channel(6))
end

function lighter(colour, share)
    return blend(colour, "#FFFFFF", share)
end

function darker(colour, share)
    return blend(colour, "#000000", share)
end

lessons = {
    { title = "Tens and ones", colour = "#1F66C9", picture = "abacus" },
    { title = "Compare and order", colour = "#0B7A75", picture = "balance-scale" },
    { title = "Numbers to 100", colour = "#7443C2", picture = "hundred-points" },
    { title = "Even and odd", colour = "#C2500A", picture = "socks" },
    { title = "Number patterns", colour = "#BE2F6F", picture = "frog" },
    { title = "First, second, third", colour = "#2C7A2F", picture = "1st-place-medal" },
    { title = "Number names", colour = "#3F4DB3", picture = "open-book" },
}

--- The lesson of the unit being packed; the launcher counts as the first.
lesson_number = tonumber(unit_name:match("^Pat(%d)")) or 1
lesson = lessons[lesson_number]

colours = {
    ink = "#22304A",
    card = "#FFFDF7",
    white = "#FFFFFF",
    accent = "#FFC933",
    right = "#1B7F45",
    wrong = "#C62F3E",
    tens = "#1F66C9",
    ones = "#C2500A",
    --- A shade deeper, for lettering that stands on a wash, a tray or a highlight.
    ones_on_wash = "#B04708",
    tens_block = "#4D94F2",
    ones_block = "#FF9A3D",
    even = "#0B7A75",
    odd = "#7443C2",
    lesson = lesson.colour,
    --- Behind things on the card.
    wash = lighter(lesson.colour, 0.88),
    tray = "#F3EFE2",
    rule = "#D8D3C3",
    sky = "#CDEBFF",
    grass = "#A9DF8E",
}

stage = { width = 1130, height = 636, middle = 565 }

--- A slide's own things lie between `work_top` and `work_bottom`, clear of sentence and dots.
card = {
    left = 20,
    top = 76,
    right = 1110,
    bottom = 540,
    width = 1090,
    height = 464,
    radius = 24,
    y = 308,
    sentence_y = 116,
    work_top = 150,
    work_bottom = 508,
    dots_y = 525,
}

bar = { top = 552, y = 590 }
