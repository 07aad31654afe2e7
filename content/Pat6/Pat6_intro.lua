local track = race_track { "rabbit", "horse", "dog", top = 156, lane_height = 80 }
local rabbit, horse, dog = track.runners.rabbit, track.runners.horse, track.runners.dog
local trophy = picture { "trophy", size = 170, x = 930, y = 276 }

--- A stretch of the race, in which each animal gains so much ground.
local function stretch(words, rabbit_gain, horse_gain, dog_gain)
    return beat {
        words,
        gallop(rabbit, { dx = rabbit_gain, time = 2.5 }),
        gallop(horse, { dx = horse_gain, time = 2.5 }),
        gallop(dog, { dx = dog_gain, time = 2.5 }),
        pause = 0,
    }
end

return lesson_intro {
    greeting = "Hello! Today is race day.",
    sentence = "It is race day!",
    question = "Who will be first?",
    track,
    trophy,
    beat { "The winner gets this cup.", pulse(trophy, { on = "cup" }) },
    beat { "Ready, steady, go!", move({ rabbit, horse, dog }, { hop = 12, time = 0.4, stagger = 0.3 }), pause = 0 },
    stretch("The rabbit is in front.", 270, 120, 170),
    stretch("Now the dog is in front.", 110, 170, 320),
    stretch("And here comes the horse!", 170, 260, 60),
    panels = {
        info_panel {
            kind = "teacher",
            symbol = "TG_mov_1",
            open = -276.95,
            "The lesson teaches places in an order: first to tenth, and 1st to 10th.",
            "Let the class guess the winner. Then line up five children at the door and ask: “Who is first? Who is third? Who is last?”",
            "Have the line turn round, and ask again: the places have changed.",
            "{wrong|Usual mistake:} mixing up three and third. Ask three children to wave, and then only the third child.",
        },
    },
}
