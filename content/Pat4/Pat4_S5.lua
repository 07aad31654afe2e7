return step_slide {
    title = "Odd numbers",
    steps = {
        growing_pairs_step {
            first = 1,
            thing = "dog-face",
            sentence = "1, 3, 5, 7 and 9 are {odd|odd}.",
            opening = "Start with one puppy, all alone. Add one pair each time.",
            closing = "One is always left over. These are the odd numbers to ten.",
        },
        hopping_twos_step {
            first = 1,
            hopper = "kangaroo",
            sentence = "Start at 1 and hop in twos. You land on {odd|odd} numbers.",
            opening = "The kangaroo starts at one, and hops in twos. Count with me.",
            closing = "It jumped over the even numbers, and landed on the odd numbers.",
        },
        last_digits_step {
            first = 1,
            sentence = "{odd|Odd} numbers end in 1, 3, 5, 7 or 9.",
            opening = "Here are the odd numbers to thirty. Look at their ones digits.",
            closing = "Odd numbers always end in one, three, five, seven, or nine.",
        },
        large_numbers_step {
            23,
            47,
            81,
            sentence = "An {odd|odd} ones digit makes an {odd|odd} number.",
            opening = "Do not let the tens trick you. Look at the ones.",
            closing = "How old are you? Is that number even, or odd?",
        },
    },
}
