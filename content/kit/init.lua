-- Run by `pack` for each source: loads the kit, runs the source, and returns its compiled root.
-- The kit's names are globals, so that a source needs no imports. Using a name that nobody defined
-- and defining one twice are both errors.

local job = ...

local defined = { unit_name = job.unit_name }
setmetatable(_G, {
    __index = function(_, name)
        if defined[name] == nil then
            error(("unknown symbol '%s'"):format(name), 2)
        end
        return defined[name]
    end,
    __newindex = function(_, name, value)
        if defined[name] ~= nil then
            error(("'%s' is defined twice"):format(name), 2)
        end
        defined[name] = value
    end,
})

package.path = job.kit .. "/?.lua"
for _, module in ipairs(job.modules) do
    require(module)
end

--- Puts the source's own line before a complaint that arose inside the kit.
local function with_source_line(message)
    if message:find(job.source, 1, true) == 1 then
        return message
    end
    local level = 2
    while debug.getinfo(level) do
        local call = debug.getinfo(level, "Sl")
        if call.source == "@" .. job.source then
            return ("%s:%d: %s"):format(job.source, call.currentline, message)
        end
        level = level + 1
    end
    return ("%s: %s"):format(job.source, message)
end

-- The closing variable keeps `return slide {...}` from being a tail call, which would take the
-- source's line off the stack.
local file <close> = assert(io.open(job.source))
local source, syntax_error = load("local _ <close> = nil; " .. file:read("a"), "@" .. job.source)
if not source then
    error(syntax_error, 0)
end

local ran, result = xpcall(function()
    return { frame_rate = frame_rate, root = compile_root(source()) }
end, with_source_line)
if not ran then
    error(result, 0)
end
return result
