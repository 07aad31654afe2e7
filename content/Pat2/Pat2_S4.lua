return label_hub { label_stem = "sl", frames = { 1, 6, 12, 18, 24, 29 } }
