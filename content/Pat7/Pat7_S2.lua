return name_chart {
    first = 1,
    opening = "Every number has a name. Say each one after me.",
    pattern = "The names from 13 to 19 end in {tens|teen}.",
    say = "From thirteen to nineteen, the names end in teen. Teen means ten.",
    examples = range(13, 19),
}
