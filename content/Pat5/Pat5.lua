return deck { slides = 1, first_slide = "Counting in steps" }
