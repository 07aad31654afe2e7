return digit_board {
    tens = 1,
    ones = 2,
    opening = "This number is smaller. Can you build it?",
    praise = "Good counting!",
}
