return label_hub { label_stem = "Slide_", frames = { 1, 11 } }
