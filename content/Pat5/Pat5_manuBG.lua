local function over_number(number, x, thing)
    return group { thing, text { number, size = 34, y = 62 }, x = x }
end

return lesson_menu {
    {
        "Hop in twos",
        say = "We will hop in twos.",
        each({ 2, 4, 6 }, function(number, index)
            return over_number(number, spread(index, 3, 96), lily_pad { width = 76, y = 22 })
        end),
        line { { -92, 0 }, { -6, 0 }, bend = 34, head = true, stroke = colours.lesson },
        line { { 4, 0 }, { 58, -26 }, bend = 20, stroke = colours.lesson },
        frog { size = 92, x = 96, y = 22 },
    },
    {
        "Count in fives and tens",
        say = "We will count in fives, and in tens.",
        each({ 5, 10, 15 }, function(number, index)
            return over_number(
                number,
                spread(index, 3, 92),
                picture { "hand-with-fingers-splayed", size = 88, y = -16 }
            )
        end),
    },
    {
        "Find what comes next",
        say = "And we will find the number that comes next.",
        each({ 10, 20, "?" }, function(shown, index)
            return tile { shown, width = 84, x = spread(index, 3, 96), y = 24 }
        end),
        each({ -96, 0 }, function(x)
            return line { { x + 6, -30 }, { x + 90, -30 }, bend = 30, head = true, stroke = colours.lesson }
        end),
    },
}
