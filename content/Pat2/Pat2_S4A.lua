return ans_choice {
    title = "Greatest and smallest",
    of = 6,
    seek = "greatest",
    ask = "Sixteen, thirty-four, and twenty-seven. Which is the greatest of all? Tap it.",
    wiring_frame = 86,
    {
        16,
        why = "16 has only 1 ten.\nLook for more tens.",
        say = "Sixteen has only one ten. It is the smallest. Look for the number with the most tens.",
    },
    {
        34,
        why = "Yes! 34 is the greatest.\nIt has the most tens.",
        say = "Yes! Thirty-four has three tens. That is the most, so it is the greatest.",
    },
    {
        27,
        why = "27 has only 2 tens.\nLook for more tens.",
        say = "Twenty-seven has the most ones, but only two tens. Look for the number with more tens.",
    },
}
