return deck { slides = 15, first_slide = "On past fifty" }
