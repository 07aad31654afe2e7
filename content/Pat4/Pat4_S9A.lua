return number_board {
    title = "Even numbers to 50",
    sentence = "Tap every {even|even} number. They end in 2, 4, 6, 8 or 0.",
    say = "Here come the numbers from one to fifty. Tap every even number. "
        .. "They end in two, four, six, eight, or zero. Watch the pattern grow.",
    first = 1,
    build_up = 96,
    way = "step",
}
