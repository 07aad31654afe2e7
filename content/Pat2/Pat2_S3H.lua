return sign_example {
    9,
    10,
    opening = "Nine looks like a big digit. But is it greater than ten?",
    tens = { "9 has {tens|no tens}. 10 has {tens|1 ten}.", say = "Nine has no tens. Ten has one whole ten." },
    remark = "Nine ones need one more to make a ten.",
    onward = way_on.slide,
}
