return frame_hub { sub_slides = 6 }
