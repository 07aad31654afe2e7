// The one stepping mechanism. Decks, hubs, stepped slides, the paged text and the number pick are
// all timelines walked by a step table; each adds only what its steps do.
#pragma once

#include <optional>

#include "platform/stage/behaviour.hpp"
#include "shell/step_table.hpp"

namespace tamsel {

class stepping_timeline : public behaviour {
public:
    /// The table must outlive the timeline.
    stepping_timeline(const binding& bound, const step_table& table)
        : behaviour(bound), table_(table) {}

    void enter_frame(int frame) override;

protected:
    /// Runs on each entry of the first step, after the buttons have been wired.
    virtual void set_up() {}
    /// Runs on each entry of a step, after the index and the looks have been set.
    virtual void begin_step(std::size_t /*index*/) {}
    /// Runs when next or previous, but not reload, has left a step.
    virtual void leave_step(std::size_t /*index*/) {}

    void nxt_btn_click();
    virtual void pre_btn_click();

    /// The row of the table that shows; nothing before the first step has been entered.
    std::optional<std::size_t> slide_jamping;

private:
    void wire(const step_button& button, handler action) const;
    void step_to(std::size_t neighbour, const button_look& tapped);
    void go_to(const step& target) const;
    void stop_sound() const;
    void reloadBtn_click() const;

    const step_table& table_;
};

}  // namespace tamsel
