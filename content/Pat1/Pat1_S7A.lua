return counting_game {
    45,
    opening = "Make forty-five with the counters.",
    tens = "Drag four to the blue side. There, each counter is worth ten.",
    ones = "Drag five to the orange side. There, each is worth one.",
}
