-- From fifty to one hundred on the mat: ones are added until they make a new ten.

local size, rod_pitch, blocks_y = 22, 39, 328
local laid_out = mat { tens_width = 430, ones_width = 220, height = 344, x = 395, y = blocks_y }
local tens_x, ones_x = laid_out.x + laid_out.tens_side.x, laid_out.x + laid_out.ones_side.x

local function rod_x(index, count, pitch)
    return tens_x + spread(index, count, pitch or rod_pitch)
end

local function rods_for(count)
    return each(range(1, count), function(index)
        return rod { size = size, x = rod_x(index, count), y = blocks_y }
    end)
end

--- The places of the ten ones: two columns of five, filled from the bottom.
local function cube_place(index)
    return { x = ones_x + spread((index + 4) // 5, 2, 44), y = blocks_y - spread((index - 1) % 5 + 1, 5, 44) }
end

local function cubes_for(count)
    return each(range(1, count), function(index)
        return cube(merged(cube_place(index), { size = size }))
    end)
end

local ten_frame = each(range(1, 10), function(index)
    return box(merged(cube_place(index), { width = 38, radius = 8, fill = colours.white }))
end)

local unknown = mystery_number { size = 130, x = 920, y = 300 }
local cube_source = { ones_x + 150, 170 }

--- The mat with its captions and the numeral beside it, for a count through `numbers`.
local function board(numbers)
    local function caption(noun, colour, x, count_of)
        return changing_text {
            numbers = numbers,
            words = function(number)
                return counted(count_of(number), noun)
            end,
            colour = colour,
            x = x,
            y = 468,
        }
    end
    local tens = caption("ten", colours.tens, tens_x, function(number)
        return number // 10
    end)
    local ones = caption("one", colours.ones_on_wash, ones_x, function(number)
        return number % 10
    end)
    local readout = number_readout { numbers = numbers, size = 160, name_size = 40, x = 920, y = 290 }
    return piece({}, { laid_out, ten_frame, tens, ones, readout }, {
        tens = tens,
        ones = ones,
        readout = readout,
        turn_to = function(number, on)
            return { tens.turn_to(number, on), ones.turn_to(number, on), readout.turn_to(number, on) }
        end,
    })
end

local function fifty()
    local shown, rods = board { 50 }, rods_for(5)
    return step {
        label = "Slide_1",
        frames = { 1, 27 },
        sentence = "Count the rods in tens.",
        shown,
        rods,
        unknown,
        beat { "Each rod is one ten. Count the rods with me.", pulse(rods, { by = 1.08, stagger = 0.15 }) },
        each(rods, function(counted_rod, index)
            return counting_beat(10 * index, move(counted_rod, { hop = 16, time = 0.5 }))
        end),
        beat {
            "Five tens are fifty.",
            sentence = "{tens|5 tens} are 50.",
            show(shown.tens),
            hide(unknown, { time = 0.1, on = "fifty" }),
            show(shown.readout, { how = "rise", on = "fifty" }),
        },
        beat {
            "There are no ones, so we write a zero.",
            show(shown.ones),
            pulse(shown.readout.ones, { on = "zero" }),
        },
    }
end

local function one_more()
    local shown, rods, cubes = board { 50, 51 }, rods_for(5), cubes_for(1)
    return step {
        label = "Slide_2",
        frames = { 30, 61 },
        sentence = "What is one more than 50?",
        shown,
        rods,
        cubes,
        unknown,
        beat {
            "We have fifty. Here comes one more.",
            show(cubes, { from = cube_source, time = 1.2, on = "Here" }),
            shown.ones.turn_to(51, "one more"),
            hide(shown.readout, { on = "one more" }),
            show(unknown, { on = "one more", delay = 0.25 }),
        },
        beat {
            "Now we have five tens, and a single one.",
            move(rods, { hop = 14, time = 0.5, stagger = 0.08, on = "five" }),
            pulse(cubes, { by = 1.6, on = "and" }),
            pulse(shown.ones, { on = "and" }),
            shown.readout.turn_to(51),
        },
        beat {
            "Fifty and one make fifty-one.",
            sentence = "One more than 50 is 51.",
            hide(unknown, { time = 0.1, on = "make" }),
            show(shown.readout, { how = "rise", on = "make" }),
        },
        beat { "Fifty-one comes after fifty.", pulse(shown.readout.ones) },
    }
end

local function count_on()
    local shown, cubes = board(range(51, 59)), cubes_for(9)
    return step {
        label = "Slide_3",
        frames = { 65, 239 },
        sentence = "Count on, one at a time.",
        shown,
        rods_for(5),
        cubes,
        beat { "Count on from fifty-one, one cube at a time.", pulse(cubes[1], { by = 1.6, on = "fifty" }) },
        each(range(52, 59), function(number)
            return counting_beat(number, show(cubes[number % 10], { how = "drop" }), shown.turn_to(number))
        end),
        beat {
            "The five tens stayed the same. Only the ones changed.",
            sentence = "From 51 to 59, only the {ones|ones} change.",
            pulse(shown.readout.tens, { on = "five" }),
            pulse(shown.readout.ones, { on = "ones" }),
        },
    }
end

local function new_ten()
    local shown, rods, cubes = board { 59, 60 }, rods_for(5), cubes_for(10)
    local ten_ones = text { "10 ones", colour = colours.ones_on_wash, x = ones_x, y = shown.ones.y }
    local joined = rod { size = size, x = ones_x, y = blocks_y }
    return step {
        label = "Slide_4",
        frames = { 242, 363 },
        sentence = "What is one more than 59?",
        shown,
        rods,
        cubes,
        joined,
        ten_ones,
        unknown,
        beat {
            "We have fifty-nine. Add one more cube.",
            show(cubes[10], { from = cube_source, time = 1, on = "Add" }),
            hide({ shown.ones, shown.readout }, { on = "cube" }),
            show({ ten_ones, unknown }, { on = "cube", delay = 0.25 }),
        },
        beat {
            "Now there are ten ones. They join to make a new ten.",
            sentence = "{ones|10 ones} make {tens|a new ten}.",
            pulse(cubes, { by = 1.4, stagger = 0.08 }),
            each(cubes, function(loose, index)
                return move(
                    loose,
                    { x = ones_x, y = blocks_y - spread(index, 10, size), on = "join", delay = 0.06 * index }
                )
            end),
            pause = 0,
        },
        beat {
            show(joined, { how = "fade" }),
            hide(cubes, { time = 0, delay = 0.4 }),
            hide(ten_ones),
            sound = effects.pop,
        },
        beat {
            "The new ten moves over to the tens.",
            each(rods, function(old, index)
                return move(old, { x = rod_x(index, 6) })
            end),
            move(joined, { x = rod_x(6, 6), hop = 30, time = 1.3 }),
            shown.turn_to(60, "over"),
            show(shown.ones, { how = "fade", on = "over", delay = 0.1 }),
        },
        beat {
            "Six tens are sixty. Sixty comes after fifty-nine.",
            sentence = "{tens|6 tens} are 60.",
            hide(unknown, { time = 0.1, on = "sixty" }),
            show(shown.readout, { how = "rise", on = "sixty" }),
        },
    }
end

local function hundred()
    local shown, old_rods = board(range(60, 100, 10)), rods_for(6)
    local rods = flattened { old_rods, slice(rods_for(10), 7) }
    return step {
        label = "Slide_5",
        frames = { 366, 398 },
        sentence = "Keep adding tens.",
        shown,
        rods,
        beat { "We have sixty. Let us make room for more tens.", move(old_rods, { dx = -2 * rod_pitch, on = "make" }) },
        each(range(70, 100, 10), function(number)
            return beat { spoken_number(number), show(rods[number // 10], { how = "drop" }), shown.turn_to(number) }
        end),
        beat {
            "Push the ten rods together. They make one big square.",
            each(rods, function(loose, index)
                return move(loose, { x = rod_x(index, 10, size), time = 1.4 })
            end),
        },
        beat {
            "Ten tens are one hundred!",
            sentence = "{tens|10 tens} are 100.",
            move(rods, { hop = 14, time = 0.5, stagger = 0.06 }),
            pulse(shown.readout.words, { on = "one" }),
        },
    }
end

return step_slide {
    title = "On past fifty",
    symbol = "Symbol1_1",
    steps = { fifty(), one_more(), count_on(), new_ten(), hundred() },
    panels = {
        info_panel {
            kind = "goals",
            symbol = "LO_mov_26",
            open = -267.2,
            "Count on in ones from 50, and in tens to 100.",
            "See any number past 50 as tens and ones. For example, 57 is {tens|5 tens} and {ones|7 ones}.",
            "Explain why 60 follows 59: ten ones make a new ten, and the ones start again at 0.",
            "Know that ten tens are one hundred.",
            figure = group { blocks { 100, size = 15, y = -30 }, text { "{tens|10 tens} = 100", size = 26, y = 84 } },
            figure_width = 280,
        },
    },
}
