return digit_board {
    tens = 5,
    ones = 6,
    opening = "What a lot of blocks! Point to each block as you count.",
    praise = "You did it!",
}
