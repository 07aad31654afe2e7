return name_chart {
    first = 81,
    opening = "Here are the names from eighty-one to one hundred. Say them after me.",
    pattern = "{tens|10 tens} have a new name: one hundred.",
    say = { { 100, "Ten tens have a new name. One hundred! Now you can name every number up to it." } },
    examples = { 100 },
}
