-- A train that heads to the left, so that its first carriage is also the first to be read. The
-- engine and the carriages stand on their y.

local paints = { "#E8505B", "#2FA8A0", "#EE86B7", "#8E6BD8", "#5DB54B" }

carriage_pitch = 92

--- train_engine {}
function train_engine(options)
    check_piece("train_engine", options, "")
    return piece(options, { picture { "locomotive", size = 124, x = 4, y = -55 } })
end

--- train_carriage { 3, passenger = node }: the third carriage, in its own colour. The passenger is
-- drawn around the origin, about 64 wide.
function train_carriage(options)
    check_piece("train_carriage", options, "passenger")
    local paint = paints[(options[1] - 1) % #paints + 1]
    return piece(options, {
        box { width = carriage_pitch, height = 4, radius = 0, fill = colours.ink, y = -20 },
        group { options.passenger, y = -70 },
        box { width = 80, height = 32, radius = 7, fill = paint, y = -28 },
        box { width = 86, height = 8, fill = darker(paint, 0.2), y = -42 },
        each({ -23, 23 }, function(x)
            return disc { radius = 7.5, fill = colours.rule, stroke = colours.ink, thickness = 5, x = x, y = -10 }
        end),
    })
end

--- train { "lion", "frog", ... }: the engine at x, and a carriage for each passenger behind it.
-- Parts: `engine`, `carriages` and `passengers`.
function train(options)
    check_piece("train", options, "")
    local engine = train_engine {}
    local passengers = each(options, function(animal)
        return picture { animal }
    end)
    local carriages = each(passengers, function(passenger, place)
        return train_carriage { place, passenger = passenger, x = 12 + place * carriage_pitch }
    end)
    return piece(options, { carriages, engine }, { engine = engine, carriages = carriages, passengers = passengers })
end

--- Rails across the card at `y`, with grass below them.
function railway(y)
    local sleepers = each(range(card.left + 14, card.right - 20, 36), function(x)
        return ("M%g %gh18v8h-18z"):format(x, y + 5)
    end)
    return {
        ground(y),
        path { table.concat(sleepers), bounds = { card.left, y + 5, card.right, y + 13 }, fill = "#B9824B" },
        slab { bounds = { card.left, y, card.right, y + 5 }, fill = "#7C8698" },
    }
end
