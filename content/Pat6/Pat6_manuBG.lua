local function tags(places, pitch)
    return each(places, function(place, index)
        return place_tag { place, x = spread(index, #places, pitch), y = 52 }
    end)
end

return lesson_menu {
    {
        "Say the places",
        say = "We will say who is first, second and third.",
        picture_row { "horse", "rabbit", "dog", size = 88, pitch = 94, y = -24 },
        tags({ 1, 2, 3 }, 94),
    },
    {
        "Write the places",
        say = "We will write the places in a short way.",
        text { "fir{lesson|st}", size = 46, y = -52 },
        text { "1{lesson|st}", size = 96, y = 30 },
    },
    {
        "Find the right place",
        say = "And we will count along a row to find the right place.",
        highlight { width = 88, height = 96, x = 94, y = -24 },
        picture_row { "red-apple", "pear", "strawberry", size = 76, pitch = 94, y = -24 },
        line { { -124, 52 }, { 36, 52 }, stroke = colours.lesson, thickness = 6, head = true },
        place_tag { 3, x = 94, y = 52 },
    },
}
