-- Two trays of five sums each. A hundred is ninety and ten more.

local function parts_of(number)
    local tens = math.min(90, number // 10 * 10)
    return tens, number - tens
end

local function sum_of(number)
    local tens, rest = parts_of(number)
    return ("{tens|%d} + {%s|%d}"):format(tens, rest < 10 and "ones" or "tens", rest)
end

local function column(numbers, options)
    return join_cards(merged(numbers, { height = 56, y = 334, down = 70 }, options))
end

local function sums(x, numbers)
    local function face(number)
        return text { sum_of(number), size = 32 }
    end
    return column(numbers, { face = face, width = 160, x = x - 155, dots = { "right" } })
end

local function numerals(x, numbers)
    return column(numbers, { face = numeral_face(32), width = 110, x = x + 180, dots = { "left" } })
end

local left, right = 298, 832

return joining_lines {
    title = "Tens plus ones",
    sentence = "Draw a line from each sum to its number.",
    backdrop = each({ left, right }, function(x)
        return box { width = 510, height = 364, radius = 20, fill = colours.wash, x = x, y = 337 }
    end),
    starts = { sums(left, { 54, 66, 59, 72, 61 }), sums(right, { 88, 100, 77, 95, 83 }) },
    targets = { numerals(left, { 72, 61, 66, 54, 59 }), numerals(right, { 95, 77, 83, 88, 100 }) },
    opening = "Put the two parts together. Which number do they make?",
    example = {
        54,
        look = "Watch me. This card says fifty plus four. That is fifty, and four more.",
        join = "So I slide my finger to fifty-four.",
    },
    closing = "Now you draw the lines, one at a time.",
    praise = function(number)
        local tens, rest = parts_of(number)
        return ("%s = %d"):format(sum_of(number), number),
            ("Yes! %s plus %s is %s."):format(capitalised(number_name(tens)), number_name(rest), number_name(number))
    end,
    hint = "Start at the first number, and count on. Try again.",
}
