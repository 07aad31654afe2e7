return deck { slides = 10, first_slide = "Making pairs" }
