return counting_game {
    74,
    opening = "Here is the last number. Make seventy-four.",
    tens = "How many tens does it have?",
    ones = "And how many ones?",
    onward = way_on.lesson,
}
