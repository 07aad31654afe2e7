-- Fallen apples fill a crate of ten, and four are left.

local fallen = {
    { 300, 200 },
    { 262, 345 },
    { 388, 290 },
    { 470, 190 },
    { 490, 358 },
    { 575, 262 },
    { 660, 184 },
    { 670, 350 },
    { 748, 258 },
    { 835, 362 },
    { 850, 190 },
    { 930, 280 },
    { 1020, 200 },
    { 1030, 356 },
}
local crate_x, rest_x, middle_y, pitch = 510, 920, 256, 84

local function place_in_crate(index)
    return { x = crate_x + spread((index - 1) % 5 + 1, 5, pitch), y = middle_y + spread((index + 4) // 5, 2, pitch) }
end

local apples = each(fallen, function(place, index)
    return picture { "red-apple", size = 68, x = place[1], y = place[2], rotation = index * 37 % 50 - 25 }
end)
local crate = group {
    box { width = 5 * pitch + 14, height = 2 * pitch + 14, fill = colours.tens_block, x = crate_x, y = middle_y },
    each(range(1, 10), function(index)
        return box(merged(place_in_crate(index), { width = pitch - 6, radius = 10, fill = colours.wash }))
    end),
}
local cloth = highlight { width = 2 * pitch + 14, colour = colours.ones_block, x = rest_x, y = middle_y }

local function sign(words, x)
    return group { box { width = 170, height = 54, fill = colours.white }, text { words, size = 38 }, x = x, y = 386 }
end
local ten, more = sign("{tens|1 ten}", crate_x), sign("{ones|4 more}", rest_x)

return lesson_intro {
    greeting = "Hello! Look at all these apples.",
    sentence = "So many apples!",
    question = "How do we write ten and four more?",
    ground(146),
    picture { "deciduous-tree", size = 240, x = 140, y = 230 },
    { crate, cloth, apples, ten, more },
    beat { "They are hard to count like this.", wiggle(apples, { stagger = 0.1 }) },
    beat { "Let us put ten in a box.", sentence = "Put {tens|ten} in a box.", show(crate, { how = "fade" }) },
    beat {
        each(slice(apples, 1, 10), function(apple, index)
            return move(
                apple,
                merged(place_in_crate(index), { rotation = 0, hop = 30, time = 0.5, delay = 0.28 * index })
            )
        end),
    },
    beat { "The box is full. That is one ten.", show(ten, { on = "one ten" }) },
    beat {
        "And there are four more.",
        sentence = "{tens|1 ten} and {ones|4 more}.",
        each(slice(apples, 11), function(apple, index)
            local x, y = rest_x + spread((index - 1) % 2 + 1, 2, pitch), middle_y + spread((index + 1) // 2, 2, pitch)
            return move(apple, { x = x, y = y, rotation = 0, delay = 0.15 * index })
        end),
        show(cloth, { how = "fade" }),
        show(more, { on = "four" }),
    },
}
