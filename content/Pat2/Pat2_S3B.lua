return ans_choice {
    title = "Greater or smaller?",
    of = 8,
    seek = "smaller",
    ask = "Twenty-one, and twelve. Which is smaller? Tap it.",
    wiring_frame = 37,
    {
        21,
        why = "21 is greater.\n2 tens are more than 1 ten.",
        say = "Twenty-one has two tens, so it is greater. Look for the number with fewer tens.",
    },
    {
        12,
        why = "Yes! 12 is smaller.\nIt has fewer tens.",
        say = "Yes! Twelve has one ten, and twenty-one has two. So twelve is smaller.",
    },
}
