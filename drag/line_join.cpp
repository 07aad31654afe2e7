#include "drag/line_join.hpp"

#include <array>
#include <optional>
#include <utility>

#include "shell/feedback_clip.hpp"

namespace tamsel {
namespace {

/// Start item k belongs with target k; any further targets belong with none.
struct line_join_member {
    std::string_view unit;
    int starts;
    int targets;
    std::string_view start_stem = "box";
    std::string_view target_stem = "hit_box";
    /// What the trace of a press calls a start item, in place of its name.
    std::optional<std::string_view> traced_as{};
};

constexpr auto members = std::to_array<line_join_member>({
    {.unit = "Pat3_S7", .starts = 4, .targets = 5, .traced_as = "massage"},
    {.unit = "Pat3_S10", .starts = 4, .targets = 5, .traced_as = "massage"},
    {.unit = "Pat3_S13", .starts = 10, .targets = 10},
    {.unit = "Pat7_S1", .starts = 9, .targets = 9, .start_stem = "box_", .target_stem = "hit_"},
});

constexpr line_style band_style{6, 0x0066CC};

/// From this y down the band stands still, so that it is not drawn over the bar.
constexpr double band_limit = 510;

class line_join final : public behaviour {
public:
    line_join(const binding& bound, const line_join_member& member)
        : behaviour(bound), member_(member) {}

    void enter_frame(int /*frame*/) override {
        self.stop();
        pencil = self.child("pencil");
        line_mov1 = self.child("line_mov1");
        Line_draw = self.add_shape("Line_draw");
        self.on_stage(event::press, [this] { mDown(); });
        self.on_stage(event::move, [this] { mMove(); });
        self.on_stage(event::release, [this] { mUp(); });
    }

private:
    void mDown() {
        clicked = self.pointer_position();
        chk_val = first_under_probe(member_.start_stem, member_.starts);
        if (chk_val) {
            const std::string name = numbered(member_.start_stem, *chk_val);
            trace_state(member_.traced_as.value_or(name), 1);
            line_mov1.go_and_stop(feedback_clip::idle);
        }
    }

    void mMove() const {
        const point pointer = self.pointer_position();
        if (clicked && pointer.y < band_limit) {
            clearTemp();
            Line_draw.draw({*clicked, pointer, band_style});
        }
        pencil.set_position(pointer);
        pencil.set_visible(false);
    }

    void mUp() {
        clicked.reset();
        clearTemp();
        if (const auto pair = std::exchange(chk_val, std::nullopt)) {
            chek_ans(*pair);
        }
    }

    void clearTemp() const { Line_draw.clear(); }

    /// After its idle frame the line clip has one for each pair, and then the wrong look.
    void chek_ans(int pair) const {
        if (under_probe(member_.target_stem, pair)) {
            line_mov1.go_and_stop(feedback_clip::idle + pair);
            trace_state(numbered(member_.start_stem, pair), 2);
        } else if (first_under_probe(member_.target_stem, member_.targets)) {
            line_mov1.go_and_stop(feedback_clip::idle + member_.starts + 1);
        }
    }

    bool under_probe(std::string_view stem, int number) const {
        return pencil.overlaps(self.child(numbered(stem, number)));
    }

    std::optional<int> first_under_probe(std::string_view stem, int count) const {
        for (int number = 1; number <= count; ++number) {
            if (under_probe(stem, number)) {
                return number;
            }
        }
        return std::nullopt;
    }

    void trace_state(std::string_view item, int state) const {
        app.trace(std::string(item) + numbered(" value is: ", state));
    }

    const line_join_member& member_;
    /// The probe: an unseen speck that follows the pointer, by which items are found.
    clip pencil;
    clip line_mov1;
    /// The band, which stretches from the press to the pointer.
    clip Line_draw;
    /// Where the press came, until its release.
    std::optional<point> clicked;
    /// The start item on which it came, which is armed until then.
    std::optional<int> chk_val;
};

}  // namespace

void bind_line_joins(behaviour_registry& registry) {
    for (const line_join_member& member : members) {
        registry.bind<line_join>(member.unit, root_symbol, member);
    }
}

}  // namespace tamsel
