// What the stage needs from whoever runs it: the real app, or a rehearsal.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/format/content.hpp"
#include "platform/stage/application.hpp"

namespace tamsel {

class host {
public:
    virtual ~host() = default;

    virtual void enter_full_screen() = 0;
    virtual void trace(std::string_view line) = 0;
    /// A behaviour asked for something that its content lacks, and the step was skipped.
    virtual void fault(std::string_view line) = 0;
};

/// Tells one playing of a sound from every other.
using sound_id = std::uint64_t;

class speaker {
public:
    virtual ~speaker() = default;

    virtual void play(sound_id id, std::shared_ptr<const content::sound> sound) = 0;
    /// Comes once for every `play`, also when the sound has run out by itself.
    virtual void stop(sound_id id) = 0;
    virtual void set_transform(sound_transform setting) = 0;
};

}  // namespace tamsel
