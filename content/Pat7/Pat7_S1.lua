-- The numerals lie in the middle, with their names above and below them.

local function names(y, side, numbers)
    return join_cards(merged(numbers, {
        face = function(number)
            return text { number_name(number), size = 32 }
        end,
        width = 190,
        height = 58,
        x = stage.middle,
        y = y,
        across = 210,
        dots = { side },
    }))
end

local numerals = join_cards(merged(range(11, 19), {
    face = function(number)
        return numeral { number, size = 46 }
    end,
    width = 96,
    height = 76,
    x = stage.middle,
    y = 332,
    across = 116,
    dots = { "top", "bottom" },
}))

--- For the panel: a number's blocks over its numeral and its name.
local function named_blocks(number, name)
    return group {
        blocks { number, size = 18, y = -70 },
        numeral { number, size = 72, y = 74 },
        text { name, size = 34, y = 140 },
    }
end

local goals = info_panel {
    kind = "goals",
    symbol = "LO_mov_42",
    paged_symbol = "Text_movcopy2_51",
    open = -425.95,
    size = 30,
    pages = {
        {
            "You will learn to read the names of the numbers from 11 to 19.",
            "Each of them is {tens|one ten} and {ones|some ones}.",
            "{lesson|Eleven} and {lesson|twelve} have names all of their own. Learn these two by heart.",
            figure = named_blocks(12, "twelve"),
        },
        {
            "You will learn what {tens|teen} means. It means ten.",
            "{ones|Four}{tens|teen} is four and ten. Listen for the ones in {ones|six}{tens|teen}, "
                .. "{ones|seven}{tens|teen}, {ones|eigh}{tens|teen} and {ones|nine}{tens|teen}.",
            "Two names change a little: three becomes {ones|thir}{tens|teen}, and five becomes {ones|fif}{tens|teen}.",
            figure = named_blocks(14, "{ones|four}{tens|teen}"),
        },
        {
            "Then you will read the name of every number up to one hundred.",
            "After twenty, a name says the {tens|tens} first and then the {ones|ones}.",
            "Take care with names that sound alike: {lesson|thirteen} is 13, but {lesson|thirty} is 30.",
            figure = named_blocks(36, "{tens|thirty}-{ones|six}"),
        },
    },
}

return joining_lines {
    title = "Eleven to nineteen",
    sentence = "Draw a line from each number to its name.",
    stems = { "box_", "hit_" },
    starts = numerals,
    targets = { names(190, "bottom", { 14, 17, 11, 19, 15 }), names(474, "top", { 16, 12, 18, 13 }) },
    opening = "Every number has a name. Listen to these names.",
    read_targets = spoken_number,
    example = {
        14,
        look = "Watch me. I put my finger on fourteen.",
        join = "Then I slide my finger to its name.",
    },
    closing = "Now you draw the lines, one at a time. Always start on a number.",
    praise = function(number)
        return ("%s is %s."):format(coloured_digits(number), number_name(number)),
            ("Yes! %s. Ten and %s more."):format(capitalised(number_name(number)), number_name(number - 10))
    end,
    hint = "Say the number. Which name starts with that sound?",
    panels = { goals },
}
