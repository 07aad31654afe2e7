return slides_only_deck { 1, 13, 24, 34, 43, 52 }
