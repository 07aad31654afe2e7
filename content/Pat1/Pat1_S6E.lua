return digit_board {
    tens = 7,
    ones = 2,
    opening = "Here is the last number. It has many tens, and only a few ones.",
    praise = "Wonderful!",
    onward = way_on.slide,
}
