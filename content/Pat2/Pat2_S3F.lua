return sign_example {
    40,
    36,
    opening = "Which sign goes between forty and thirty-six?",
    tens = { "{tens|4 tens} are more than {tens|3 tens}.", say = "Four tens are more than three tens." },
    remark = "Six ones are not enough to make up that ten.",
}
