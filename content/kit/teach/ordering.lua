-- Three numbers put in order: on stairs, and along a number line.

local card_width, card_height = 270, 210

--- A number with its blocks.
local function number_card(number, place)
    return piece(place, {
        box {
            width = card_width,
            height = card_height,
            radius = 22,
            fill = colours.white,
            stroke = lighter(colours.lesson, 0.45),
        },
        blocks { number, size = 16, x = -50 },
        numeral { number, size = 70, x = 73 },
    })
end

local function in_order(numbers, toward)
    local sorted = slice(numbers, 1)
    table.sort(sorted, function(a, b)
        return toward == "greatest" and a < b or toward == "smallest" and a > b
    end)
    return sorted
end

--- "Seven, eighteen, twenty-five."
local function read_out(numbers)
    return capitalised(table.concat(each(numbers, number_name), ", ")) .. "."
end

local floor_y, waiting_y = 506, 312

local function slot_x(slot)
    return stage.middle + spread(slot, 3, 350)
end

--- sorting_stairs { 18, 7, 25, toward = "greatest" | "smallest", opening = "spoken", reasons = { line, line, line } }
-- What a scene needs to sort three cards: each in turn changes places, and a stair rises under it.
-- A reason is { "shown", say = "spoken" }.
function sorting_stairs(options)
    check_keys("sorting_stairs", options, "toward opening reasons")
    local upward = options.toward == "greatest"
    local sorted, standing, cards = in_order(options, options.toward), slice(options, 1), {}
    for slot, number in ipairs(standing) do
        cards[number] = number_card(number, { x = slot_x(slot), y = waiting_y })
    end
    local function cards_of(numbers)
        return each(numbers, function(number)
            return cards[number]
        end)
    end

    local stairs, signs, beats = {}, {}, {}
    for slot, number in ipairs(sorted) do
        local level = upward and slot or 4 - slot
        local height = 46 * level
        local card_y = floor_y - height - card_height / 2 - 3
        stairs[slot] = group {
            box {
                width = 346,
                height = height,
                radius = 10,
                fill = darker(colours.lesson, 0.12 * (level - 1)),
                y = -height / 2,
            },
            text { ({ "smallest", "in between", "greatest" })[level], colour = colours.white, y = -24 },
            x = slot_x(slot),
            y = floor_y,
        }
        if slot > 1 then
            local sign = sign_between(sorted[slot - 1], number)
            signs[slot - 1] =
                comparison_sign { sign, size = 48, x = slot_x(slot - 0.5), y = card_y + (upward and 23 or -23) }
        end

        local giving_way
        for other = slot + 1, #standing do
            if standing[other] == number then
                giving_way = move(cards[standing[slot]], { x = slot_x(other), hop = -60, time = 1, delay = 1.6 })
                standing[slot], standing[other] = number, standing[slot]
            end
        end
        beats[slot] = beat {
            options.reasons[slot].say,
            sentence = options.reasons[slot][1],
            move(cards[number], { hop = 18, time = 0.5 }),
            move(cards[number], { x = slot_x(slot), y = card_y, hop = 34, time = 1, delay = 1.6 }),
            giving_way,
            show(stairs[slot], { how = "fade", delay = 2.4 }),
        }
    end

    local direction = upward and "smallest to greatest" or "greatest to smallest"
    return {
        stairs,
        cards_of(options),
        signs,
        beat { options.opening, move(cards_of(options), { hop = 14, time = 0.5, stagger = 0.4 }) },
        beats,
        beat {
            ("%s The numbers go %s, from %s."):format(read_out(sorted), upward and "up" or "down", direction),
            sentence = ("From {lesson|%s}: %s"):format(direction, table.concat(sorted, ", ")),
            move(cards_of(sorted), { hop = 14, time = 0.5, stagger = 0.8 }),
            show(signs, { delay = 0.5, stagger = 0.8 }),
        },
    }
end

--- way_arrow { "greater" or "smaller", length = 260 }: the way to such numbers on a number line.
function way_arrow(options)
    check_piece("way_arrow", options, "length")
    local way, half = options[1] == "greater" and 1 or -1, (options.length or 260) / 2
    local tail, tip = -way * (half + 50), way * (half - 70)
    return piece(options, {
        text { options[1], size = 30, colour = colours.lesson, x = way * half },
        line { { tail, 2 }, { tip, 2 }, head = true, stroke = colours.lesson, thickness = 6 },
    })
end

--- line_search { 16, 34, 27, toward = "greatest" | "smallest", first = 14, last = 36 }
-- What a scene needs to pin three cards to a number line, along which a frog hops to the one sought.
function line_search(options)
    check_keys("line_search", options, "toward first last")
    local sorted, upward = in_order(options, options.toward), options.toward == "greatest"
    local start, goal, side = sorted[1], sorted[#sorted], upward and "right" or "left"
    local card_y, line_y, scale = 243, 404, 0.84
    local ruler = number_line { first = options.first, last = options.last, x = stage.middle, y = line_y }

    local cards, pins = {}, {}
    local pinning = each(options, function(number, slot)
        local x = ruler.x_of(number)
        cards[slot] = number_card(number, { x = slot_x(slot), y = card_y, scale = scale })
        pins[slot] = group {
            line { { 0, card_y + scale * card_height / 2 }, { 0, line_y }, stroke = colours.lesson },
            highlight { width = 46, height = 38, radius = 10, y = line_y + 35 },
            disc { radius = 11, fill = colours.lesson, y = line_y },
            x = x,
        }
        return move(cards[slot], { x = x, hop = x > slot_x(slot) and 24 or -40, time = 1.1, on = "Each" })
    end)

    local frog = picture { "frog", size = 54, x = ruler.x_of(start), y = line_y - 34 }
    local arrow = way_arrow { upward and "greater" or "smaller", length = 360, x = stage.middle, y = 488 }
    local found = highlight {
        width = scale * card_width + 20,
        height = scale * card_height + 20,
        radius = 26,
        x = ruler.x_of(goal),
        y = card_y,
    }
    local hops = range(start + (upward and 1 or -1), goal, upward and 1 or -1)
    return {
        pins,
        ruler,
        found,
        cards,
        arrow,
        frog,
        beat { "The number line can show us too. Each number has its own place.", pinning },
        beat { read_out(sorted), show(pins, { how = "fade" }) },
        beat {
            ("Hop to the %s, and the numbers get %s."):format(side, upward and "greater" or "smaller"),
            sentence = ("Further %s is {lesson|%s}."):format(side, upward and "greater" or "smaller"),
            show(arrow, { how = "fade" }),
            show(frog),
            each(hops, function(number)
                return move(frog, { x = ruler.x_of(number), hop = 16, time = math.max(0.25, 3 / #hops) })
            end),
        },
        beat {
            ("%s is furthest to the %s. It is the %s."):format(capitalised(number_name(goal)), side, options.toward),
            sentence = ("%d is furthest %s. It is the {lesson|%s}."):format(goal, side, options.toward),
            show(found, { how = "fade" }),
            wiggle(frog),
        },
    }
end
