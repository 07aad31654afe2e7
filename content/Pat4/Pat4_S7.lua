return number_hunt {
    find = "odd",
    numbers = { 63, 78, 52, 91, 55, 86, 70, 74, 85, 60, 98, 67, 51, 97, 56, 79, 73, 92, 59, 64 },
    examples = { 65, 72 },
    animal = "penguin",
    ground = colours.sky,
    ornament = "snowman-without-snow",
}
