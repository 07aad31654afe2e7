-- Slides that the learner walks a step at a time.

--- step { label = "sl2", frames = { first, holding } or first, and all that `scene` takes }
-- Steps of a slide that goes frame by frame have neither label nor frames. The scene starts afresh
-- on every entry and runs on while the slide holds; it must last as long as the step plays.
function step(options)
    local own = merged(options)
    own.label, own.frames = nil, nil
    local frames = type(options.frames) == "table" and options.frames or { options.frames, options.frames }
    local shown = scene(own)
    if not shown.sounds[1] then
        fail("a step must speak")
    elseif frames[1] and shown.frames < frames[2] - frames[1] then
        fail("this step plays for %d frames, but its scene fills only %d", frames[2] - frames[1], shown.frames)
    end
    return { label = options.label, first = frames[1], holding = frames[2], scene = shown }
end

--- Adds a line to the end of a step's voice.
local function say_afterwards(shown_step, words)
    table.insert(shown_step.scene.sounds[1], { words = words, at = shown_step.scene.frames / frame_rate + 0.4 })
end

--- step_slide { title, steps = { step, ... }, panels = { info_panel, ... }, buttons = { ... }, symbol }
-- `buttons` is for `step_buttons`. With `symbol`, the steps lie on a clip of that symbol.
-- The first and the last step end by naming the button that goes on; set `ends_lesson` on a last slide.
-- A last step whose taps would cut that line off names the button itself: set `ends_with_task`.
function step_slide(options)
    check_keys("step_slide", options, "title steps panels buttons symbol ends_lesson ends_with_task")
    local steps, labels = options.steps, {}
    say_afterwards(steps[1], way_on.step)
    if not options.ends_with_task then
        say_afterwards(steps[#steps], options.ends_lesson and way_on.lesson or way_on.slide)
    end
    local frames = steps[#steps].holding or #steps
    local shown = each(steps, function(current, index)
        local following = steps[index + 1]
        local first = current.first or index
        local last = following and (following.first or index + 1) - 1 or frames
        if current.label then
            labels[current.label] = first
        end
        return {
            with(current.scene, { from = first, to = last, afresh = true }),
            group { progress_dots(index, #steps), from = first, to = last },
        }
    end)

    local timeline = { shown, step_buttons(options.buttons or {}), frames = frames, labels = labels }
    if options.symbol then
        timeline = { clip(merged(timeline, { symbol = options.symbol, name = options.symbol })) }
    end
    return slide(merged(timeline, { title = options.title, [3] = panel_row(options.panels) }))
end
