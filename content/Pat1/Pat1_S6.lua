return frame_hub {
    sub_slides = 5,
    panels = {
        info_panel {
            kind = "teacher",
            symbol = "TG_mov_5",
            open = -208,
            "Have the child count the rods aloud, then the cubes, before touching a digit. Then read the number together.",
            "Give pairs of children rods and loose cubes, and let them build each number on the desk as well.",
            "{wrong|Usual mistake:} swapping the digits, so that 15 becomes 51. Ask: “How many rods do you see? Which box is for rods?”",
        },
    },
}
