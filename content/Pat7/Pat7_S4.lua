return name_chart {
    first = 41,
    opening = "Here are the names from forty-one to sixty. Say them after me.",
    pattern = "With no {ones|ones}, we say only the {tens|tens}.",
    say = { { 50, "Fifty has no loose ones. So we say only the tens." }, { 60, "It is the same with sixty." } },
    examples = { 50, 60 },
}
