return deck { slides = 8, first_slide = "Ones make tens" }
