/*
 * Plays sounds through SDL_mixer: one voice at a time as streamed music, and effects as chunks,
 * where a slot's index in `effects_` is its channel number. The caller's id ties a later `stop` to
 * what `play` started. If the device did not open, `play` and `set_transform` return at once,
 * which leaves `stop` nothing to free.
 */
#include "platform/sound/mixer.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace tamsel::sound {
namespace {

constexpr int sample_rate = 48'000;  // Opus decodes to this, so nothing is resampled
constexpr int buffer_samples = 2048;

SDL_RWops* reader_of(const content::sound& sound) {
    return SDL_RWFromConstMem(sound.opus.data(), static_cast<int>(sound.opus.size()));
}

}  // namespace

mixer::mixer()
    : open_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_Init(MIX_INIT_OPUS) != 0 &&
            Mix_OpenAudio(sample_rate, MIX_DEFAULT_FORMAT, 2, buffer_samples) == 0) {}

mixer::~mixer() {
    // Streams and chunks have to go before the audio closes; the members' own destructors would
    // run only after this body.
    voice_.reset();
    effects_ = {};
    if (open_) {
        Mix_CloseAudio();
    }
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void mixer::play(sound_id id, std::shared_ptr<const content::sound> sound) {
    if (!open_ || sound->opus.empty()) {
        return;
    }
    if (sound->voice) {
        Mix_Music* stream = Mix_LoadMUSType_RW(reader_of(*sound), MUS_OPUS, SDL_TRUE);
        voice_.reset();
        // The stream reads the sound's bytes in place, so the voice holds them too. `stream` is
        // declared last and is therefore freed before them.
        voice_ = voice{id, std::move(sound), decltype(voice::stream)(stream)};
        if (stream) {
            Mix_PlayMusic(stream, 0);
        }
        return;
    }

    // A free channel has the lowest id of all; failing that, the oldest effect gives way.
    effect& slot = *std::ranges::min_element(effects_, {}, &effect::id);
    slot = {id, decltype(effect::samples)(Mix_LoadWAV_RW(reader_of(*sound), SDL_TRUE))};
    if (slot.samples) {
        Mix_PlayChannel(static_cast<int>(&slot - effects_.data()), slot.samples.get(), 0);
    }
}

// Freeing a stream or a chunk halts it.
void mixer::stop(sound_id id) {
    if (voice_ && voice_->id == id) {
        voice_.reset();
    }
    for (effect& each : effects_) {
        if (each.id == id) {
            each = {};
        }
    }
}

void mixer::set_transform(sound_transform setting) {
    if (!open_) {
        return;
    }
    const auto volume = static_cast<int>(std::lround(setting.volume * MIX_MAX_VOLUME));
    Mix_VolumeMusic(volume);
    Mix_Volume(-1, volume);
    const auto side = [](double away) {
        return static_cast<Uint8>(255 * (1 - std::clamp(away, 0.0, 1.0)));
    };
    // Left comes first, then right: a pan of 0.5 gives 127 and 255, a pan of -1 gives 255 and 0.
    Mix_SetPanning(MIX_CHANNEL_POST, side(setting.pan), side(-setting.pan));
}

}  // namespace tamsel::sound
