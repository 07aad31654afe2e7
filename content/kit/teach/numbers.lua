-- Numbers as words and as numerals.

local small = {
    "one",
    "two",
    "three",
    "four",
    "five",
    "six",
    "seven",
    "eight",
    "nine",
    "ten",
    "eleven",
    "twelve",
    "thirteen",
    "fourteen",
    "fifteen",
    "sixteen",
    "seventeen",
    "eighteen",
    "nineteen",
    [0] = "zero",
}
local round = { "ten", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety", "one hundred" }

--- "forty-nine", for 0 to 100.
function number_name(number)
    if small[number] then
        return small[number]
    end
    return round[number // 10] .. (number % 10 > 0 and "-" .. small[number % 10] or "")
end

ordinal_names = { "first", "second", "third", "fourth", "fifth", "sixth", "seventh", "eighth", "ninth", "tenth" }

function capitalised(words)
    return (words:gsub("^%l", string.upper))
end

--- A number on its own, as a line to speak: "Forty-nine."
function spoken_number(number)
    return capitalised(number_name(number)) .. "."
end

--- The seconds to leave for a child to say a number: as long as the voice takes, and a breath.
function time_to_say(number)
    return native.seconds_to_say(spoken_number(number)) + 0.45
end

--- "1 ten", "4 tens"
function counted(count, noun)
    return ("%d %s%s"):format(count, noun, count == 1 and "" or "s")
end

--- "4 tens and 9 ones", to be spoken.
function tens_and_ones(number)
    return counted(number // 10, "ten") .. " and " .. counted(number % 10, "one")
end

--- The same for a text, in the colours of tens and ones.
function coloured_tens_and_ones(number)
    return ("{tens|%s} and {ones|%s}"):format(counted(number // 10, "ten"), counted(number % 10, "one"))
end

--- A number for a text, its tens blue and its ones orange.
function coloured_digits(number)
    return (number >= 10 and ("{tens|%d}"):format(number // 10) or "") .. ("{ones|%d}"):format(number % 10)
end

--- numeral { 49, size = 140 }, with the parts `tens` (from 10 on) and `ones`. Set `on_wash` where
-- it stands on anything darker than the card.
function numeral(options)
    check_piece("numeral", options, "size on_wash")
    local number, size = options[1], options.size or 140
    local ones = text { number % 10, size = size, colour = options.on_wash and colours.ones_on_wash or colours.ones }
    local tens = number >= 10 and text { number // 10, size = size, colour = colours.tens, x = -ones.width / 2 } or nil
    ones = with(ones, { x = tens and tens.width / 2 or 0 })
    return piece(options, { tens, ones }, { tens = tens, ones = ones })
end
