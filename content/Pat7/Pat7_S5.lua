return name_chart {
    first = 61,
    opening = "Here are the names from sixty-one to eighty. Say them after me.",
    pattern = "Listen for the {tens|tens}: 67 is not 76.",
    say = {
        { 67, "Sixty-seven has six tens." },
        { 76, "Seventy-six has the same digits, but seven tens. Listen for the tens to tell them apart." },
    },
    examples = { 67, 76 },
}
