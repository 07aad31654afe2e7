return deck { slides = 6, first_slide = "Which is greater?" }
