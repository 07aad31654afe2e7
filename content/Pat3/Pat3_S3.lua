-- The tens from 50 to 100: ten places for rods fill up, one more on each step.

local size, rods_y = 26, 306

local function x_of(index)
    return 384 + spread(index, 10, 66)
end

local places = each(range(1, 10), function(index)
    return rod_place { size = size, x = x_of(index), y = rods_y }
end)

--- The count starts at `count_from`. `remark(parts)` makes the step's last beat.
-- With `child_first`, the voice waits for the child to say the last number.
local function tens(number, options)
    local count = number // 10
    local rods = each(range(1, count), function(index)
        return rod { size = size, x = x_of(index), y = rods_y }
    end)
    local totals = each(rods, function(counted_rod, index)
        return text { 10 * index, size = 30, x = counted_rod.x, y = 468 }
    end)
    local how_many = text { counted(count, "ten"), size = 44, colour = colours.tens, x = 920, y = 200 }
    local readout = number_readout { numbers = { number }, size = 160, name_size = 44, x = 920, y = 320 }
    local mystery = mystery_number { size = 130, x = 920, y = 324 }
    return step {
        sentence = options.question,
        box { width = 690, height = 342, radius = 20, fill = colours.wash, x = 386, y = 328 },
        places,
        rods,
        totals,
        how_many,
        mystery,
        readout,
        beat { options.opening, show(rods[count], { from = { 760, rods_y }, time = 1.2, delay = 0.4 }) },
        each(range(options.count_from // 10, count), function(index)
            local total = (index == count or count == 5) and show or pulse
            local hop = move(rods[index], { hop = 16, time = 0.5 })
            return {
                options.child_first and index == count and beat { hop, pause = time_to_say(number) },
                counting_beat(10 * index, hop, total(totals[index])),
            }
        end),
        beat {
            ("%s tens are %s."):format(capitalised(number_name(count)), number_name(number)),
            sentence = ("{tens|%d tens} are %d."):format(count, number),
            show(how_many, { how = "rise" }),
            hide(mystery, { on = "are", time = 0.1 }),
            show(readout, { how = "rise", on = "are" }),
        },
        options.remark { rods = rods, empty = slice(places, count + 1), how_many = how_many, readout = readout },
    }
end

--- A remark on the places that are still empty.
local function still_empty(words)
    return function(parts)
        return beat { words, move(parts.empty, { hop = 14, time = 0.6, stagger = 0.2, delay = 0.5 }) }
    end
end

return step_slide {
    title = "Tens to 100",
    symbol = "Symbol1_1",
    steps = {
        tens(50, {
            question = "How many cubes are in 5 rods?",
            opening = "Here are five rods. Count in tens.",
            count_from = 10,
            remark = still_empty "Five places are still empty. We are half way to one hundred.",
        }),
        tens(60, {
            question = "What is ten more than 50?",
            opening = "Here comes one more ten. Count again.",
            count_from = 10,
            remark = function(parts)
                return beat {
                    "Listen. You can hear the six in sixty.",
                    pulse(parts.how_many, { on = "six" }),
                    pulse(parts.readout.words, { on = "sixty" }),
                }
            end,
        }),
        tens(70, {
            question = "What is ten more than 60?",
            opening = "Add another ten. This time, count on from fifty.",
            count_from = 50,
            remark = function(parts)
                return beat {
                    "The seven counts the rods. The zero says there are no ones.",
                    pulse(parts.readout.tens, { on = "seven" }),
                    move(parts.rods, { hop = 12, time = 0.5, stagger = 0.08, on = "counts" }),
                    pulse(parts.readout.ones, { on = "zero" }),
                }
            end,
        }),
        tens(80, {
            question = "What is ten more than 70?",
            opening = "One more ten slides in. Count on with me.",
            count_from = 50,
            remark = still_empty "Two more tens will make one hundred.",
        }),
        tens(90, {
            question = "What is ten more than 80?",
            opening = "Here is the next ten. Can you say the number before I do?",
            child_first = true,
            count_from = 50,
            remark = still_empty "Only one place is empty now.",
        }),
        tens(100, {
            question = "What is ten more than 90?",
            opening = "The last ten is here. Count them all!",
            count_from = 10,
            remark = function(parts)
                return beat {
                    "Every place is full. We write one hundred with a one and two zeros.",
                    move(parts.rods, { hop = 16, time = 0.5, stagger = 0.08 }),
                    pulse(parts.readout, { by = 1.1, on = "write" }),
                }
            end,
        }),
    },
}
