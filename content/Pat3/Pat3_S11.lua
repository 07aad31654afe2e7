return number_pick {
    title = "Pick the balloon",
    {
        "Find {lesson|sixty-four}.",
        say = "Each balloon has a number. Find sixty-four, and tap it.",
        balloons = { 46, 60, 74, 64, 54 },
        answer = 64,
        figure = blocks { 64, size = 9.5 },
        right = {
            "Yes! {tens|6 tens} and {ones|4 ones} make 64.",
            say = "Yes! Six tens and four ones make sixty-four.",
        },
        wrong = {
            "Look for {tens|6 tens}, then {ones|4 ones}.",
            say = "Not that one. Sixty-four has six tens, then four ones. Try again.",
        },
    },
    {
        "Which number comes {lesson|just after} 79?",
        say = "Which number comes just after seventy-nine?",
        balloons = { 80, 89, 70, 78, 90 },
        answer = 80,
        run = { 77, 78, 79, 80 },
        right = { "Yes! One more than 79 is 80.", say = "Yes! One more than seventy-nine makes a new ten. Eighty." },
        wrong = {
            "Count on.\nWhat is one more than 79?",
            say = "Not that one. Count on. Seventy-seven, seventy-eight, seventy-nine. What comes next?",
        },
    },
    {
        "Which number comes {lesson|just before} 90?",
        say = "Which number comes just before ninety?",
        balloons = { 98, 91, 80, 99, 89 },
        answer = 89,
        run = { 89, 90, 91, 92 },
        right = { "Yes! One less than 90 is 89.", say = "Yes! One less than ninety is eighty-nine." },
        wrong = {
            "Count back.\nWhat is one less than 90?",
            say = "Not that one. Count back. Ninety-two, ninety-one, ninety. What is one less?",
        },
    },
    {
        "Which number is {lesson|between} 66 and 68?",
        say = "Which number is between sixty-six and sixty-eight?",
        balloons = { 76, 65, 67, 57, 69 },
        answer = 67,
        run = { 66, 67, 68 },
        right = { "Yes! 67 is between 66 and 68.", say = "Yes! Sixty-six, sixty-seven, sixty-eight." },
        wrong = {
            "Start at 66, and count on.",
            say = "Not that one. Start at sixty-six, and count on one more.",
        },
    },
    {
        "Which number is the {lesson|greatest}?",
        say = "Look at all five balloons. Which number is the greatest?",
        balloons = { 92, 97, 79, 95, 87 },
        answer = 97,
        run = { 87, 92, 95, 97 },
        right = {
            "Yes! 97 is the greatest.",
            say = "Yes! Three numbers have nine tens. Of those, ninety-seven has the most ones.",
        },
        wrong = {
            "Find the most {tens|tens},\nthen the most {ones|ones}.",
            say = "Not that one. Find the numbers with the most tens. Which of them has the most ones?",
        },
    },
}
