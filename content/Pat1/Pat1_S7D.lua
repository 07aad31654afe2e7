return counting_game {
    87,
    opening = "Make eighty-seven. It needs a lot of counters, so be quick!",
    tens = "Drag the tens first.",
    ones = "Now drag the ones.",
}
