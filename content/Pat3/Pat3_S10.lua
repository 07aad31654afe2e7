local starts, targets = cards_over_numerals {
    cards = { 70, 93, 58, 85 },
    face = function(number)
        return group {
            text { counted(number // 10, "ten"), size = 44, colour = colours.tens, y = -32 },
            text { counted(number % 10, "one"), size = 44, colour = colours.ones, y = 26 },
        }
    end,
    numerals = { 85, 58, 39, 70, 93 },
}

return joining_lines {
    title = "Tens and ones to 100",
    sentence = "Draw a line from the {tens|tens} and {ones|ones} to their number.",
    starts = starts,
    targets = targets,
    opening = "Which number does each card make?",
    read_starts = function(number)
        return tens_and_ones(number) .. "."
    end,
    example = {
        58,
        look = "Watch me. The five tens come first, and then the eight ones.",
        join = "So I slide my finger to fifty-eight.",
    },
    closing = "Now you draw the lines, one at a time.",
    praise = tens_and_ones_praise,
    proof = blocks_face,
    hint = "Find the {tens|tens} digit first, then the {ones|ones}. Try again.",
    panels = {
        info_panel {
            kind = "teacher",
            symbol = "TG_mov_18",
            open = -151,
            "Have the child say the tens as a number first: “5 tens is fifty, and 8 more is fifty-eight.” "
                .. "A right line turns the card into blocks, to count as a check.",
            "{wrong|Usual mistake:} mixing up 58 and 85, or 93 and 39. Build both with rods and cubes, "
                .. "and ask: “Which has more tens?”",
        },
    },
}
