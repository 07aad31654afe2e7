return name_chart {
    first = 61,
    opening = "Here are the names from sixty-one to eighty. Say them after me.",
    pattern = "Listen for the {tens|tens}: 67 is not 76.",
    say = "Sixty-seven and seventy-six have the same digits. Listen for the tens to tell them apart.",
    examples = { 67, 76 },
}
