return number_board {
    title = "Odd numbers to 50",
    sentence = "Tap every {odd|odd} number. They end in 1, 3, 5, 7 or 9.",
    say = "Here are the numbers from one to fifty again. This time, tap every odd number. "
        .. "They end in one, three, five, seven, or nine.",
    first = 1,
    build_up = 97,
    way = "step",
    reload = true,
}
