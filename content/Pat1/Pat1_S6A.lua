return digit_board {
    tens = 1,
    ones = 5,
    opening = "Now it is your turn. What number do the blocks show?",
    praise = "Well done!",
    reload = true,
}
