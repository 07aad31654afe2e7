-- A sound is a list of parts, each a spoken line or a tone, with the second at which it starts.
-- With speech in it the sound is a voice, which ends the voice before it; otherwise it is an effect.

require "base.tables"

local function tune(notes, pace, ring, loudness)
    return each(notes, function(note, index)
        return {
            tone = ("synth %g sine %s fade l 0.005 %g %g"):format(ring, note, ring, ring - 0.01),
            at = (index - 1) * pace,
            loudness = loudness,
        }
    end)
end

effects = {
    right = tune({ "E5", "G5", "C6" }, 0.08, 0.9, 0.8),
    wrong = tune({ "A3" }, 0, 1.0, 0.9),
    cheer = tune({ "C5", "E5", "G5", "C6", "G5", "C6", "E6" }, 0.09, 1.0, 0.8),
    pop = { { tone = "synth 0.14 sine 420/900 fade q 0.005 0.14 0.1", at = 0, loudness = 0.8 } },
}

--- The parts of a sound, starting `seconds` later.
function delayed(sound, seconds)
    return each(sound, function(part)
        return merged(part, { at = part.at + seconds })
    end)
end

--- One spoken line, after an effect if one is given.
function voice(words, effect)
    local parts = merged(effect or {})
    parts[#parts + 1] = { words = words, at = effect and 0.5 or 0 }
    return parts
end
