return ans_choice {
    title = "Greater or smaller?",
    of = 8,
    seek = "greater",
    ask = "Your turn! Eight, and five. Which is greater? Tap it.",
    wiring_frame = 86,
    {
        8,
        why = "Yes! 8 is greater.\nIt has 3 more than 5.",
        say = "Yes! Eight has three more cubes than five. So eight is greater.",
    },
    {
        5,
        why = "5 is smaller.\nIt needs 3 more to make 8.",
        say = "Five needs three more cubes to make eight. So five is smaller. Try the other number.",
    },
}
