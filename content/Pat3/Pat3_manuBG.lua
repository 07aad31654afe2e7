return lesson_menu {
    {
        "Count on to 100",
        say = "We will count on, all the way to one hundred.",
        blocks { 100, size = 15 },
    },
    {
        "Before, after, between",
        say = "We will find the numbers before, after and between.",
        numeral { 74, size = 60, on_wash = true, x = -96 },
        mystery_number { size = 80 },
        numeral { 76, size = 60, on_wash = true, x = 96 },
    },
    {
        "Find chart patterns",
        say = "And we will find patterns on the hundred chart.",
        chart_scrap {
            63,
            64,
            65,
            73,
            74,
            75,
            83,
            84,
            85,
            around = 74,
            lit = { 64, 74, 84 },
            cell_width = 70,
            cell_height = 54,
        },
    },
}
