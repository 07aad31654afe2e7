return slide {
    title = "Greatest and smallest",
    of = 6,
    scene {
        sentence = "Where is the {lesson|greatest} on the number line?",
        line_search { 16, 34, 27, toward = "greatest", first = 14, last = 36 },
        beat { way_on.step },
    },
}
