local function sorted(number, x)
    return {
        pair_tower { number, pitch = 38, x = x, y = 34 },
        parity_tag { parity_of(number), size = 26, x = x, y = 66 },
    }
end

local large = numeral { 36, size = 120, on_wash = true, x = -6 }

return lesson_menu {
    {
        "Make pairs",
        say = "We will put things in pairs.",
        pair_loop { width = 220, height = 156 },
        sock { "red", size = 120, x = -44 },
        sock { "red", size = 120, x = 48 },
    },
    { "Tell even from odd", say = "We will tell even numbers from odd numbers.", sorted(6, -66), sorted(5, 66) },
    {
        "Look at the ones",
        say = "And we will learn a trick for big numbers.",
        highlight { width = 76, height = 136, x = large.x + large.ones.x + 2 },
        large,
    },
}
