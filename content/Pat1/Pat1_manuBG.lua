return lesson_menu {
    {
        "Make a ten",
        say = "We will make a ten from ten ones.",
        each(range(0, 9), function(index)
            return cube { size = 15, x = -84 + index // 5 * 24, y = spread(index % 5 + 1, 5, 24) }
        end),
        icon { "forward", size = 44, colour = colours.lesson },
        rod { size = 15, x = 72 },
    },
    { "Count tens and ones", say = "We will count tens and ones.", blocks { 34, size = 15 } },
    { "Write the number", say = "And we will write the number.", numeral { 34, size = 130, on_wash = true } },
}
