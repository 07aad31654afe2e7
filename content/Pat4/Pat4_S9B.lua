return number_board {
    title = "Even numbers to 100",
    sentence = "Tap every {even|even} number. Look at the ones digit.",
    say = "Here come the numbers from fifty-one to one hundred. Tap every even number. "
        .. "Look at the ones digit. Do you get the same stripes?",
    first = 51,
    build_up = 95,
    way = "slide",
}
