local usual_xs = { 224.35, 408.05, 586.35, 768.4, 964.1 }

local function find(place, say, question)
    local ask = ("Tap the {lesson|%s} fruit from the left."):format(ordinal_names[place])
    return merged({ place = place, say = say, ask = ask, xs = usual_xs }, question)
end

return fruit_pick_quiz {
    title = "Find the fruit",
    find(
        4,
        -- The questions come round again, so this is heard after the seventh too.
        way_on_when("you have found seven fruits", "slide") .. " Count from the green arrow.",
        { "red-apple", "grapes", "pear", "strawberry", "tangerine", symbol = "fruit_11_25" }
    ),
    find(2, "Well done!", {
        "lemon",
        "cherries",
        "green-apple",
        "peach",
        "pineapple",
        xs = { 224.35, 407.4, 586.35, 981.05, 788.1 },
        symbol = "fruit_13_29",
    }),
    find(5, "That is right!", { "strawberry", "mango", "blueberries", "pear", "watermelon", symbol = "fruit_13_30" }),
    find(
        3,
        "Good counting!",
        { "grapes", "tangerine", "pineapple", "red-apple", "kiwi-fruit", symbol = "fruit_11_25" }
    ),
    find(1, "Yes!", { "peach", "watermelon", "lemon", "cherries", "green-apple", symbol = "fruit_13_29" }),
    find(5, "Good. Now look, the arrow is at the other end.", {
        "pear",
        "strawberry",
        "grapes",
        "mango",
        "red-apple",
        ask = "Tap the {lesson|fifth} fruit from the {lesson|right}.",
        from = "right",
        xs = { 274.35, 408.05, 586.35, 768.4, 964.1 },
        symbol = "fruit_11_25",
    }),
    find(1, "Well done! Here is the last one.", {
        "tangerine",
        "blueberries",
        "kiwi-fruit",
        "cherries",
        "lemon",
        ask = "Tap the fruit {lesson|just before the second} from the left.",
        hint = "Find the second. Then go back one.",
        xs = { 237.05, 381.05, 582.5, 753.95, 934.05 },
        symbol = "fruit_12_35",
    }),
}
