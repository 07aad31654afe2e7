-- Apples are picked into two baskets. The first slide finds out which has more.

local rabbit = picture { "rabbit", size = 150, mirrored = true, x = 122, y = 326 }
local bear = picture { "teddy-bear", size = 170, x = 1006, y = 320 }
local rabbits = apple_basket { "green-apple", count = 3, x = 330, y = 322 }
local bears = apple_basket { "red-apple", count = 5, x = 790, y = 322 }
local tree = picture { "deciduous-tree", size = 280, x = 560, y = 276 }

--- The basket with its apples still hanging at `spots` on the tree, and their way down into it.
local function picking(basket, spots)
    local hanging = each(basket.apples, function(apple, index)
        return with(apple, { x = tree.x + spots[index][1], y = tree.y + spots[index][2], scale = 0.55 })
    end)
    local falling = each(basket.apples, function(apple, index)
        return move(hanging[index], { x = apple.x, y = apple.y, scale = 1, hop = 60, delay = 0.55 * index })
    end)
    return { basket.handle, hanging, basket.front }, falling
end

local green, green_falling = picking(rabbits, { { -62, 34 }, { -40, -24 }, { 14, -88 } })
local red, red_falling = picking(bears, { { 62, 34 }, { 0, 40 }, { 44, -20 }, { 2, -10 }, { -18, -60 } })

return lesson_intro {
    greeting = "Hello! Today, Rabbit and Bear are picking apples.",
    sentence = "Rabbit and Bear pick apples.",
    question = "Which basket has more apples?",
    tree,
    green,
    red,
    rabbit,
    bear,
    beat { "Rabbit fills a basket with green apples.", move(rabbit, { hop = 30 }), green_falling },
    beat { "Bear fills a basket with red apples.", move(bear, { hop = 30 }), red_falling },
    beat { "I have more, says Rabbit.", sentence = "“I have more!” says Rabbit.", wiggle(rabbit) },
    beat { "No, I have more, says Bear.", sentence = "“No, I have more!” says Bear.", wiggle(bear) },
    beat { "Who is right?", sentence = "Who is right?", pause = 0.1 },
}
