return sign_example {
    25,
    25,
    opening = "Here is twenty-five. And here is twenty-five again.",
    tens = { "The {tens|tens} are the same.", say = "Both have two tens." },
    ones = { "The {ones|ones} are the same too.", say = "Both have five ones. Nothing is left over." },
}
