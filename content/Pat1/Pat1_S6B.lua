return digit_board {
    tens = 2,
    ones = 5,
    opening = "Here is one more rod. What is the number now?",
    praise = "That is right!",
    reload = true,
}
