return number_board {
    title = "Odd numbers to 100",
    sentence = "Tap every {odd|odd} number. Look at the ones digit.",
    say = "Here come the numbers from fifty-one to one hundred. Tap every odd number. "
        .. "Look at the ones digit. Can you fill five stripes?",
    first = 51,
    build_up = 100,
    way = "lesson",
}
