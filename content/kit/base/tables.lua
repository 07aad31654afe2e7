-- Checking and combining the tables that sources are made of.

--- Stops `pack`, which adds the source's file and line.
function fail(message, ...)
    error(message:format(...), 0)
end

--- Refuses any named key of `options` that is not among the space-separated `known` ones.
function check_keys(what, options, known)
    for key in pairs(options) do
        if type(key) == "string" and not (" " .. known .. " "):find(" " .. key .. " ", 1, true) then
            fail("unknown key '%s' in %s", key, what)
        end
    end
end

--- A new table with the entries of all those given; later ones win.
function merged(...)
    local result = {}
    for _, source in ipairs { ... } do
        for key, value in pairs(source) do
            result[key] = value
        end
    end
    return result
end

--- The unnamed entries as one list. Plain lists are opened; nil and false are left out.
function flattened(items, into)
    into = into or {}
    local last = 0
    for key in pairs(items) do
        last = math.type(key) == "integer" and math.max(last, key) or last
    end
    for index = 1, last do
        local item = items[index]
        if type(item) == "table" and not getmetatable(item) then
            flattened(item, into)
        elseif item then
            into[#into + 1] = item
        end
    end
    return into
end

--- The list of `make(item, index)` for each item.
function each(items, make)
    local result = {}
    for index, item in ipairs(items) do
        result[index] = make(item, index) or false
    end
    return result
end

--- The list first, first + step, ... up to last.
function range(first, last, step)
    local result = {}
    for value = first, last, step or 1 do
        result[#result + 1] = value
    end
    return result
end

--- The entries from `first` to `last` of a list.
function slice(items, first, last)
    return table.move(items, first, last or #items, 1, {})
end

--- Where the `index`-th of `count` things stands when they are `pitch` apart and centred on 0.
function spread(index, count, pitch)
    return (index - (count + 1) / 2) * pitch
end
