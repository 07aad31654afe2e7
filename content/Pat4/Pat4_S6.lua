return number_hunt {
    find = "even",
    numbers = { 15, 8, 24, 3, 41, 30, 29, 12, 47, 21, 36, 2, 11, 33, 44, 20, 7, 25, 48, 16 },
    examples = { 14, 23 },
    animal = "front-facing-baby-chick",
    ground = lighter(colours.grass, 0.55),
    ornament = "tulip",
    panel = info_panel {
        kind = "teacher",
        symbol = "TG_mov_12",
        open = -152,
        "Say the even endings together before you start: 0, 2, 4, 6, 8. A right egg earns ten points and a wrong one costs ten, so guessing does not pay.",
        "{wrong|Usual mistake:} judging by the first digit, so that 41 seems even and 36 odd. Cover the tens digit with a finger and ask again.",
    },
}
