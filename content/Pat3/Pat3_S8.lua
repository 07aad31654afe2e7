return number_tap_game {
    title = "Tap the number",
    { "Tap fifty-one. Be quick! A new number is coming soon.", 55, 60, 56, 58, 52, 54, 57, 51, 53, 59 },
    { "Now tap fifty-two.", 55, 51, 57, 52, 56, 60, 53, 58, 54, 59 },
    { "Find fifty-three.", 55, 52, 58, 56, 59, 53, 57, 51, 54, 60 },
    { "Where is fifty-four?", 54, 51, 55, 60, 57, 59, 52, 58, 56, 53 },
    { "Tap fifty-five.", 58, 56, 54, 60, 52, 57, 59, 51, 55, 53 },
    { "Now find fifty-six.", 60, 56, 59, 54, 51, 58, 53, 55, 52, 57 },
    { "Where is fifty-seven?", 54, 52, 59, 56, 58, 55, 51, 53, 60, 57 },
    { "Tap fifty-eight.", 60, 55, 58, 52, 54, 56, 53, 59, 51, 57 },
    { "Find fifty-nine.", 60, 52, 58, 55, 53, 57, 59, 56, 51, 54 },
    { "Last of all, tap sixty. " .. after_the_game, 54, 51, 56, 53, 60, 57, 59, 52, 55, 58 },
}
