return pictured_reveal_sheet {
    title = "Twos to 40",
    sentence = "Count in twos. Say the number, then tap to check.",
    of = 6,
    step = 2,
    hidden = { 8, 12, 14, 18, 22, 26, 30, 32, 36, 40 },
    picture = function()
        return { "cherries" }
    end,
    opening = "These cherries grow in twos. Let us count them, all the way to forty.",
    lead = 3,
}
