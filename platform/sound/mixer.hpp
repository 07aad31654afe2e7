// The speaker: voices stream from their compressed bytes, effects are decoded while they play.
// Without a sound device it takes every call and stays silent.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <optional>

#include "platform/format/handle.hpp"
#include "platform/stage/host.hpp"

namespace tamsel::sound {

class mixer final : public speaker {
public:
    mixer();
    mixer(const mixer&) = delete;
    mixer& operator=(const mixer&) = delete;
    ~mixer() override;

    void play(sound_id id, std::shared_ptr<const content::sound> sound) override;
    void stop(sound_id id) override;
    void set_transform(sound_transform setting) override;

private:
    struct voice {
        sound_id id;
        std::shared_ptr<const content::sound> bytes;
        handle<Mix_Music, Mix_FreeMusic> stream;
    };

    struct effect {
        sound_id id = 0;
        handle<Mix_Chunk, Mix_FreeChunk> samples;
    };

    bool open_ = false;
    std::optional<voice> voice_;
    /// One for each of the mixer's channels.
    std::array<effect, MIX_CHANNELS> effects_;
};

}  // namespace tamsel::sound
