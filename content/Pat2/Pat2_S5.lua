return ordering_rows {
    title = "Smallest first",
    order = "upward",
    tip = "Fewer tens make a smaller number.",
    note = {
        "20 + 8 means 20 and 8 more. Two tiles are the same number. Use one.",
        say = "In the last row, the wide tile says twenty plus eight. That means twenty, and eight more. "
            .. "It makes twenty-eight. So two tiles are the same number. One of them is enough.",
    },
    rows = {
        { { 7, "sevenr2" }, { 10, "tenr2" }, { 0, "zeror2_1" }, { 6, "sixr2" }, { 3, "threer2_1" } },
        { { 17, "twofiver1_1" }, { 24, "tenr3" }, { 15, "fiver3_1" }, { 11, "twor3" }, { 19, "eightr3" } },
        {
            { 33, "thirty3r4" },
            { 12, "twelver4_1" },
            { "20 + 8", "twenty8r4_1" },
            { 36, "thirty6r4" },
            { 20, "twentyr4" },
            { 28, "twenty8r4" },
        },
    },
}
