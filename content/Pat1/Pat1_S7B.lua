return counting_game {
    62,
    opening = "Make sixty-two.",
    tens = "The first digit tells you how many counters go on the tens.",
    ones = "The second digit tells you how many go on the ones.",
}
