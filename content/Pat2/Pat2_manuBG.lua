return lesson_menu {
    {
        "Find the greater number",
        say = "We will find which number is greater.",
        highlight { width = 292, height = 76, y = 48 },
        picture_row { "green-apple", count = 3, size = 52, pitch = 55, x = -55, y = -34 },
        picture_row { "red-apple", count = 5, size = 52, pitch = 55, y = 48 },
    },
    {
        "Use the signs",
        say = "We will use the signs for greater, less, and equal.",
        each({ { 5, 3 }, { 3, 5 }, { 4, 4 } }, function(pair, row)
            return group {
                text { pair[1], size = 50, x = -58 },
                comparison_sign { sign_between(pair[1], pair[2]), size = 38 },
                text { pair[2], size = 50, x = 58 },
                y = 6 + spread(row, 3, 58),
            }
        end),
    },
    {
        "Put numbers in order",
        say = "And we will put numbers in order.",
        each({ 7, 18, 25 }, function(number, stair)
            local height = 36 * stair
            return group {
                box { width = 86, height = height, radius = 8, fill = colours.lesson, y = -height / 2 },
                numeral { number, size = 56, on_wash = true, y = -height - 30 },
                x = spread(stair, 3, 90),
                y = 88,
            }
        end),
    },
}
