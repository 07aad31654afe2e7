return slide {
    title = "Greatest and smallest",
    of = 6,
    scene {
        sentence = "Where is the {lesson|smallest} on the number line?",
        line_search { 41, 38, 35, toward = "smallest", first = 33, last = 43 },
        beat { way_on.step },
    },
}
