return ans_choice {
    title = "Greater or smaller?",
    of = 8,
    seek = "smaller",
    ask = "Forty-three, and forty-seven. Which is smaller? Tap it.",
    wiring_frame = 48,
    {
        43,
        why = "Yes! 43 is smaller.\nSame tens, but fewer ones.",
        say = "Yes! The tens are the same, and three ones are fewer than seven ones. So forty-three is smaller.",
    },
    {
        47,
        why = "47 is greater.\nSame tens, but more ones.",
        say = "The tens are the same, but forty-seven has more ones. Look for the number with fewer ones.",
    },
}
