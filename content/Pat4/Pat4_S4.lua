return step_slide {
    title = "Even numbers",
    steps = {
        growing_pairs_step {
            first = 2,
            thing = "tangerine",
            sentence = "2, 4, 6, 8 and 10 are {even|even}.",
            opening = "Start with one pair of oranges. Add one more pair each time.",
            closing = "None is ever left over. These are the even numbers to ten.",
        },
        hopping_twos_step {
            first = 2,
            hopper = "rabbit",
            sentence = "Start at 2 and hop in twos. You land on {even|even} numbers.",
            opening = "The rabbit starts at two, and hops in twos. Count with me.",
            closing = "It landed on every even number to twenty.",
        },
        last_digits_step {
            first = 2,
            sentence = "{even|Even} numbers end in 2, 4, 6, 8 or 0.",
            opening = "Here are the even numbers to thirty. Look at their ones digits.",
            closing = "Even numbers always end in two, four, six, eight, or zero.",
        },
        large_numbers_step {
            36,
            50,
            78,
            sentence = "An {even|even} ones digit makes an {even|even} number.",
            opening = "It works for big numbers too.",
            closing = "Can you think of another even number?",
        },
    },
}
