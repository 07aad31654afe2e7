return ans_choice {
    title = "Greatest and smallest",
    of = 6,
    seek = "smallest",
    ask = "Forty-one, thirty-eight, and thirty-five. Which is the smallest of all? Tap it.",
    wiring_frame = 37,
    {
        41,
        why = "41 has the most tens.\nLook for fewer tens.",
        say = "Forty-one has the most tens, so it is the greatest. Look for fewer tens.",
    },
    {
        38,
        why = "38 has 3 tens, like 35,\nbut it has more ones.",
        say = "Nearly! Two numbers have three tens. Look for the number with fewer ones.",
    },
    {
        35,
        why = "Yes! 35 is the smallest:\n3 tens and only 5 ones.",
        say = "Yes! Three tens are fewer than four tens, and five ones are fewer than eight ones. "
            .. "Thirty-five is the smallest.",
    },
}
