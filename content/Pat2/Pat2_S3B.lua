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
        why = "Yes! 12 is smaller.\n1 ten is less than 2 tens.",
        say = "Yes! One ten is less than two tens. So twelve is smaller than twenty-one.",
    },
}
