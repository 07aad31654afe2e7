return counting_game {
    55,
    opening = "Make fifty-five. Both digits are the same!",
    tens = "One five counts the tens.",
    ones = "The other five counts the ones.",
}
