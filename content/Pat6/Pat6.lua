return deck { slides = 7, first_slide = "The race" }
