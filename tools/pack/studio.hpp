// Makes the course's sounds: Festival speaks, SoX makes tones, opusenc compresses. Everything is
// kept in a folder by the fingerprint of what it was made from, so a changed sentence costs one
// line.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/format/content.hpp"
#include "tools/pack/process.hpp"

namespace tamsel::pack {

/// One spoken line or one tone of a sound.
struct sound_part {
    enum class source { speech, tone };

    source made_by;
    /// The words to speak, or the effects with which SoX makes the tone.
    std::string script;
    double start_seconds = 0;
    /// 1 is as loud as speech.
    double loudness = 1;
};

class studio {
public:
    explicit studio(std::filesystem::path store) : store_(std::move(store)) {}

    double seconds_to_say(const std::string& words);
    /// Mixes the parts. With speech among them the sound is a voice, otherwise an effect.
    content::sound record(const std::vector<sound_part>& parts);

private:
    using samples = std::vector<std::int16_t>;

    samples samples_of(const sound_part& part);
    /// One sentence or one tone, from the store if it has been made before.
    samples take_of(const sound_part& part);
    void speak(const std::string& words, const std::filesystem::path& wave);
    std::filesystem::path stored(std::uint64_t fingerprint, std::string_view extension) const;
    std::filesystem::path scratch(std::string_view extension) const;

    std::filesystem::path store_;
    /// Started by the first new line, because loading the voice takes as long as eight lines.
    std::optional<process> festival_;
};

}  // namespace tamsel::pack
