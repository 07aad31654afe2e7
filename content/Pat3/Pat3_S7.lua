local starts, targets = cards_over_numerals {
    cards = { 52, 67, 80, 76 },
    face = blocks_face,
    numerals = { 80, 76, 25, 67, 52 },
}

return joining_lines {
    title = "Blocks and numbers",
    sentence = "Draw a line from the blocks to their number.",
    starts = starts,
    targets = targets,
    opening = "Which number do the blocks show? Watch me first.",
    example = {
        67,
        look = "I put my finger on the blocks. I count six tens and seven ones.",
        join = "So I slide my finger to sixty-seven.",
    },
    closing = "Now you try. Draw one line at a time. One number has no blocks.",
    praise = tens_and_ones_praise,
    hint = "Count the {tens|rods} first, then the {ones|cubes}. Try again.",
}
