return ordered_card_pick {
    title = "Put them in order",
    sentence = "Tap the cards from {lesson|smallest} to {lesson|greatest}.",
    say = "These cards are all mixed up. Tap the smallest number first. Then tap the smallest one that is left, "
        .. "until the row is full.",
    cards = { 80, 71, 99, 53, 76, 85, 62, 67, 94, 58 },
    prompts = { first = "Which is the smallest?", next = "Which is the smallest now?", last = "Tap the last card." },
    hint = {
        "Find the fewest {tens|tens}, then the fewest {ones|ones}.",
        say = "There is a smaller number. Find the fewest tens, then the fewest ones.",
    },
    praise = { "All in order, from 53 to 99!", say = "Well done! They are all in order, from smallest to greatest." },
}
