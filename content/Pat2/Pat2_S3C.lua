return ans_choice {
    title = "Greater or smaller?",
    of = 8,
    seek = "greater",
    ask = "Twenty-nine, and thirty-one. Which is greater? Tap it.",
    wiring_frame = 49,
    {
        29,
        why = "29 is smaller.\n2 tens are fewer than 3 tens.",
        say = "Twenty-nine has lots of ones, but only two tens. Look for the number with more tens.",
    },
    {
        31,
        why = "Yes! 31 is greater.\n3 tens are more than 2 tens.",
        say = "Yes! Three tens are more than two tens. So thirty-one is greater than twenty-nine.",
    },
}
