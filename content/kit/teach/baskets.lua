-- The rabbit's and the bear's baskets of apples, with which comparing begins.

local wicker, shade = "#E0A55C", "#9A6228"

--- Where the apples lie, from the middle of the rim: three in front, and two on top of those.
local heap = { { -66, -26 }, { 0, -26 }, { 66, -26 }, { -33, -80 }, { 33, -80 } }

--- apple_basket { "red-apple", count = 5, size = 70 }: x and y are the middle of its rim, and `size`
-- is an apple's. Parts: `handle`, `apples` and `front`, which it also lists in that order. It is no
-- group, so that the apples can travel about the scene.
function apple_basket(options)
    check_keys("apple_basket", options, "count size x y")
    local size = options.size or 70
    local place = { x = options.x, y = options.y, scale = size / 70 }
    local apples = each(slice(heap, 1, options.count), function(spot)
        return picture {
            options[1],
            size = size,
            x = place.x + spot[1] * place.scale,
            y = place.y + spot[2] * place.scale,
        }
    end)
    local handle =
        path { "M-108 0C-118 -190 118 -190 108 0", bounds = { -110, -144, 110, 0 }, stroke = shade, thickness = 9 }
    local front = {
        path {
            "M-112 0L-92 70Q-88 84 -72 84H72Q88 84 92 70L112 0z",
            bounds = { -112, 0, 112, 84 },
            fill = wicker,
            stroke = shade,
        },
        path {
            "M-102 34H102M-95 59H95M-70 8L-58 83M-24 8L-20 83M24 8L20 83M70 8L58 83",
            bounds = { -102, 8, 102, 83 },
            stroke = shade,
            thickness = 2,
        },
        box { width = 244, height = 18, fill = lighter(wicker, 0.3), stroke = shade, y = 2 },
    }
    local parts = { handle = with(handle, place), apples = apples, front = piece(place, front) }
    return merged({ parts.handle, apples, parts.front }, parts)
end
