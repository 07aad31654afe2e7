return sign_example {
    14,
    19,
    opening = "Now watch how to choose a sign. Here are fourteen and nineteen.",
    tens = { "The {tens|tens} are the same.", say = "Both have one ten." },
    ones = { "{ones|4 ones} are fewer than {ones|9 ones}.", say = "Four ones are fewer than nine ones." },
}
