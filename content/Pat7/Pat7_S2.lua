return name_chart {
    first = 1,
    opening = "Every number has a name. Say each one after me.",
    pattern = "The names from 13 to 19 end in {tens|teen}.",
    say = {
        { 13, "Thirteen ends in teen. Teen means ten." },
        { 19, "The names end in teen all the way to nineteen." },
    },
    examples = range(13, 19),
}
