-- Twenty numerals with their names, read aloud as each lights up beside its blocks.

local columns, cell_width, cell_height = 5, 170, 88
local chart_x, chart_y, easel_x = 669, 332, 130

--- A number's name with the part that tells the tens in blue, and the part for the ones in orange.
local function coloured_name(number)
    local name = number_name(number)
    if number < 10 then
        return ("{ones|%s}"):format(name)
    elseif number % 10 == 0 then
        return ("{tens|%s}"):format(name)
    end
    return (name:gsub("^(%a+)teen$", "{ones|%1}{tens|teen}"):gsub("^(%a+)-(%a+)$", "{tens|%1}-{ones|%2}"))
end

local size, pitch, bottom = 17, 21, 366

--- It has room for ten rows of ten.
local function easel()
    return group {
        box { width = 192, height = 4 * cell_height - 6, fill = colours.white, stroke = colours.accent, y = chart_y },
        each(range(0, 9), function(row)
            return box { width = 10 * size, height = size, radius = 3, fill = colours.tray, y = bottom - row * pitch }
        end),
        x = easel_x,
    }
end

--- The blocks of a number, piled up on the easel.
local function piled(number)
    local tens = number // 10
    return {
        each(range(1, tens), function(row)
            return rod { size = size, rotation = 90, y = bottom - (row - 1) * pitch }
        end),
        each(range(1, number % 10), function(column)
            return cube { size = size, x = spread(column, 10, size), y = bottom - tens * pitch }
        end),
    }
end

local function ruled_sheet()
    local width, height = columns * cell_width, 4 * cell_height - 6
    return group {
        box { width = width + 6, height = height, fill = colours.white, stroke = colours.rule, thickness = 2 },
        each(range(1, 3), function(index)
            local y = spread(index, 3, cell_height)
            return line { { -width / 2, y }, { width / 2, y }, stroke = colours.rule, thickness = 2 }
        end),
        x = chart_x,
        y = chart_y,
    }
end

local function entry(number, index)
    local x = chart_x + spread((index - 1) % columns + 1, columns, cell_width)
    local y = chart_y + spread((index - 1) // columns + 1, 4, cell_height)
    local written = text { coloured_digits(number), size = 40, x = x, y = y - 16 }
    return {
        written = written,
        light = box {
            width = cell_width + 2,
            height = cell_height - 6,
            fill = lighter(colours.accent, 0.9),
            stroke = colours.accent,
            thickness = 5,
            x = x,
            y = y,
        },
        -- A little narrowed, to leave room between the longest names.
        name = text { coloured_name(number), size = 24, scale_x = 0.93, x = x, y = y + 20 },
        on_easel = group {
            piled(number),
            numeral { number, size = 84, y = 424 },
            text { coloured_name(number), size = 24, y = 482 },
            x = easel_x,
        },
    }
end

--- The actions that turn the easel from one entry to another.
local function turning_easel(old, new)
    return old ~= new and { hide(old.on_easel, { time = 0 }), show(new.on_easel, { how = "fade", time = 0 }) }
end

--- name_chart { first = 21, opening = "spoken", pattern = "shown", examples = { 21, 31 },
--              say = { { 21, "spoken while the easel shows 21" }, ... } }
-- After the reading, `pattern` and `say` point something out, and the `examples` light up and stay lit.
function name_chart(options)
    check_keys("name_chart", options, "first opening pattern say examples")
    local first, last = options.first, options.first + 19
    local entries = each(range(first, last), entry)
    local function all(part)
        return each(entries, function(listed)
            return listed[part]
        end)
    end
    local function entry_of(number)
        return entries[number - first + 1]
    end
    local example_lights = each(options.examples, function(number)
        return with(entry_of(number).light, {})
    end)
    return slide {
        title = ("Number names: %d to %d"):format(first, last),
        scene {
            sentence = "Listen, and say each name.",
            easel(),
            ruled_sheet(),
            { all("light"), example_lights, all("written"), all("name"), all("on_easel") },
            beat { options.opening },
            each(entries, function(current, index)
                local before = entries[index - 1]
                return beat {
                    spoken_number(first + index - 1),
                    before and { hide(before.light, { time = 0 }), turning_easel(before, current) },
                    show(current.light, { how = "fade", time = 0.15 }),
                    pulse(current.written),
                    pause = time_to_say(first + index - 1),
                }
            end),
            each(options.say, function(remark, index)
                local before = options.say[index - 1]
                return beat {
                    remark[2],
                    sentence = index == 1 and options.pattern or nil,
                    turning_easel(entry_of(before and before[1] or last), entry_of(remark[1])),
                    index == 1 and hide(entry_of(last).light),
                    index == 1 and show(example_lights, { how = "fade", stagger = 0.3 }),
                }
            end),
            beat { last == 100 and way_on.lesson or way_on.slide },
        },
    }
end
