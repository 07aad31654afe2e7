return slide {
    title = "Sort three numbers",
    of = 6,
    scene {
        sentence = "Sort them. Start with the {lesson|smallest}.",
        sorting_stairs {
            31,
            13,
            30,
            toward = "greatest",
            opening = "Thirty-one, thirteen, and thirty. Let us sort them, smallest first.",
            reasons = {
                { "13 has only {tens|1 ten}. It goes first.", say = "Thirteen has only one ten, so it goes first." },
                {
                    "30 has {tens|3 tens} and {ones|no ones}.",
                    say = "The others both have three tens. Thirty has no ones, so it goes next.",
                },
                { "31 is {ones|1 more} than 30.", say = "Thirty-one is one more than thirty. It goes last." },
            },
        },
        beat { way_on.step },
    },
}
