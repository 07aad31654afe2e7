-- A lesson's menu background: its title and three pictured things to learn. The deck lays its start
-- button and menu panel over the bottom of it.

--- lesson_menu { { "caption", say = "spoken line", node, ... }, three times }
-- Each picture is drawn around the origin, within 280 by 170.
function lesson_menu(aims)
    local cards = each(aims, function(aim, index)
        check_keys("lesson_menu", aim, "say")
        return group {
            box { width = 320, height = 264, radius = 22, fill = colours.wash },
            group { slice(flattened(aim), 2), y = -34 },
            text { aim[1], size = 26, y = 92, width = 296, lines = 2 },
            x = stage.middle + spread(index, #aims, 344),
            y = 298,
        }
    end)
    return slide {
        title = "Lesson " .. lesson_number,
        scene {
            text { lesson.title, size = 44, colour = colours.lesson, x = stage.middle, y = 120 },
            cards,
            beat { lesson.title .. ". Here is what we will learn.", show(cards, { how = "rise", stagger = 0.45 }) },
            each(aims, function(aim, index)
                return beat { aim.say, move(cards[index], { hop = 16, time = 0.5 }) }
            end),
            beat { "Tap the green button to start." },
        },
    }
end
