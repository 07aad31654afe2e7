return ordering_rows {
    title = "Greatest first",
    order = "downward",
    tip = "Look at the tens first. If the tens are the same, look at the ones.",
    onward = way_on.lesson,
    rows = {
        { { 2, "sevenr2" }, { 9, "zeror2_1" }, { 1, "tenr2" }, { 7, "threer2_1" }, { 4, "sixr2" } },
        { { 18, "tenr3" }, { 12, "fourteen" }, { 21, "twor3" }, { 14, "twofiver1" }, { 25, "eightr3" } },
        { { 28, "twenty8" }, { 33, "tirthty3" }, { 50, "fifty" }, { 20, "twenty" }, { 36, "tirthty6" } },
    },
}
