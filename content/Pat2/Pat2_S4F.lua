return slide {
    title = "Sort three numbers",
    of = 6,
    scene {
        sentence = "Sort them. Start with the {lesson|greatest}.",
        sorting_stairs {
            45,
            5,
            50,
            toward = "smallest",
            opening = "Forty-five, five, and fifty. Let us sort them, greatest first.",
            reasons = {
                {
                    "50 has {tens|5 tens}. It goes first.",
                    say = "Fifty has five tens. That is the most, so it goes first.",
                },
                { "45 has {tens|4 tens}. It goes next.", say = "Forty-five has four tens. It goes next." },
                { "5 has {tens|no tens}. It goes last.", say = "Five has no tens at all. It goes last." },
            },
        },
        beat { way_on.slide },
    },
}
