return name_chart {
    first = 21,
    opening = "Here are the names from twenty-one to forty. Say them after me.",
    pattern = "Say the {tens|tens} first, then the {ones|ones}.",
    say = { { 21, "We say the tens first, and then the ones. Twenty-one." }, { 31, "Thirty-one." } },
    examples = { 21, 31 },
}
