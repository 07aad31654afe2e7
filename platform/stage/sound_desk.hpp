// Decides what is heard. Sounds of entered frames wait for the end of the turn, so a stop of all
// sound in the same turn spares them, whichever comes first.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/stage/host.hpp"
#include "platform/stage/time.hpp"

namespace tamsel {

class content_unit;

class sound_desk {
public:
    sound_desk(speaker& output, const duration& now) : output_(output), now_(now) {}

    void cue(const content_unit& unit, std::shared_ptr<const content::sound> sound);
    /// Starts what was cued, and lets go of what has run out.
    void finish_turn();
    void stop_all();
    /// Stops what the unit plays, and drops what it has cued.
    void silence(const content_unit& unit);
    void set_transform(sound_transform setting);

    double volume() const { return setting_.volume; }
    /// The line being spoken.
    std::optional<std::string_view> voice() const;

private:
    struct entry {
        const content_unit* unit;
        std::shared_ptr<const content::sound> sound;
        sound_id id;
        duration end{};
    };

    template <typename Predicate>
    void stop_where(Predicate chosen);

    speaker& output_;
    const duration& now_;
    std::vector<entry> cued_;
    std::vector<entry> playing_;
    sound_transform setting_;
    sound_id last_id_ = 0;
};

}  // namespace tamsel
