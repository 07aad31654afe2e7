local skin_tones = { "medium", "dark", "medium-light", "medium-dark" }

return pictured_reveal_sheet {
    title = "Fives to 100",
    sentence = "Count in fives. Say the number, then tap to check.",
    of = 6,
    step = 5,
    hidden = range(25, 100, 5),
    picture = function(index)
        return {
            "hand-with-fingers-splayed-" .. skin_tones[(index - 1) // 2 % #skin_tones + 1],
            mirrored = index % 2 == 0,
        }
    end,
    opening = "Every hand has five fingers. Let us count them, all the way to one hundred.",
    lead = 4,
}
