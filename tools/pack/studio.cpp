/*
 * Makes the sounds of a unit with outside programs and keeps every result in a store folder.
 * take_of produces one tone or one spoken sentence as raw samples, samples_of joins sentences into
 * a line, and record levels the parts, mixes them and has the mix encoded. Files are named by a
 * fingerprint of what they are made from, so a changed script or setting leads to a new file and
 * an unchanged one is reused. Each file is written as a draft and renamed when complete.
 */
#include "tools/pack/studio.hpp"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iomanip>
#include <iterator>
#include <sstream>

#include "platform/format/fingerprint.hpp"
#include "platform/format/unit_file.hpp"

namespace tamsel::pack {
namespace {

namespace fs = std::filesystem;

// Raw samples carry no header, so sox, the encoder and the arithmetic here must all use this one
// rate.
constexpr int sample_rate = 24'000;

/// At this rate the voice says about 130 words a minute. Left to itself it guesses where to pause,
/// and runs over most commas; here it pauses at punctuation and nowhere else. Its dictionary has
/// two of the course's words wrong.
constexpr std::string_view voice_settings = R"scheme(
(voice_cmu_us_slt_arctic_hts)
(set! hts_engine_params (append hts_engine_params '(("-r" 0.82))))
(Parameter.set 'Phrase_Method 'cart_tree)
(set! phrase_cart_tree '((n.name is 0) ((BB)) ((lisp_token_end_punc is "0") ((NB)) ((B)))))
(lex.add.entry '("every" nil (((eh v) 1) ((r iy) 0))))
(lex.add.entry '("furthest" nil (((f er) 1) ((dh ax s t) 0))))
)scheme";
// 8,400 samples, or 0.35 seconds.
constexpr std::size_t samples_between_sentences = sample_rate * 35 / 100;
/// Cuts the silence from both ends, so that a line's length is the length of its words, and rounds
/// off the cuts.
constexpr std::string_view speech_effects =
    "highpass 70 silence 1 0.005 0.15% fade t 0.003 reverse silence 1 0.005 0.15% fade t 0.015 "
    "reverse";
constexpr std::string_view encoder = "opusenc --quiet --raw --raw-chan 1 --bitrate 24 --serial 1";

// Splits at blanks without regard to quotes, so paths and other single arguments are pushed on
// their own.
void append_words(std::vector<std::string>& command, std::string_view words) {
    std::istringstream stream{std::string(words)};
    for (std::string word; stream >> word;) {
        command.push_back(word);
    }
}

// "Yes! Well done." gives "Yes!" and "Well done."; words after the last mark still form a
// sentence. Runs of blanks shrink to one.
std::vector<std::string> sentences_of(const std::string& words) {
    std::vector<std::string> sentences;
    std::istringstream stream(words);
    bool ended = true;
    for (std::string word; stream >> word;) {
        if (ended) {
            sentences.push_back(word);
        } else {
            sentences.back() += ' ' + word;
        }
        ended = word.ends_with('.') || word.ends_with('!') || word.ends_with('?');
    }
    return sentences;
}

/// The factor that brings the sounding stretches to one common loudness, short of clipping.
double gain_for(const std::vector<std::int16_t>& wave) {
    constexpr double full_scale = 32'767;
    constexpr double common_level = 0.11 * full_scale;
    // 480 samples, or 20 milliseconds.
    constexpr std::size_t stretch = sample_rate / 50;

    // Starts at 1 so that an all-zero wave does not lead to a division by zero.
    double peak = 1;
    // One more for the incomplete stretch at the end: 1,000 samples need three.
    std::vector<double> powers(wave.size() / stretch + 1);
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const double value = wave[i];
        peak = std::max(peak, std::abs(value));
        powers[i / stretch] += value * value / stretch;
    }
    // Stretches with less than a hundredth of the loudest one's power count as pauses; left in,
    // they would make a line with long pauses come out too loud.
    const double silence = std::ranges::max(powers) / 100;
    std::erase_if(powers, [silence](double power) { return power < silence; });
    double mean = 0;
    for (const double power : powers) {
        mean += power / static_cast<double>(powers.size());
    }
    // The common level is about 3,604. A root mean square of 1,802 asks for a gain of 2, but with
    // a peak of 20,000 the limit of 0.9 of full scale allows only about 1.47.
    return std::min(common_level / std::sqrt(std::max(mean, 1.0)), 0.9 * full_scale / peak);
}

}  // namespace

double studio::seconds_to_say(const std::string& words) {
    // Measures the same stored samples that record mixes later, so the kit's timing agrees with
    // the sound.
    return static_cast<double>(samples_of({sound_part::source::speech, words}).size()) /
           sample_rate;
}

content::sound studio::record(const std::vector<sound_part>& parts) {
    content::sound result;
    samples mix;
    for (const sound_part& part : parts) {
        const samples wave = samples_of(part);
        const double gain = gain_for(wave) * part.loudness;
        const auto start = static_cast<std::size_t>(part.start_seconds * sample_rate);
        // Grows the mix with silence and never shortens it: a wave of 24,000 samples at 0.5
        // seconds needs 36,000.
        mix.resize(std::max(mix.size(), start + wave.size()));
        for (std::size_t i = 0; i < wave.size(); ++i) {
            const double sum = mix[start + i] + gain * wave[i];
            // Overlapping parts or a loudness above 1 can pass full scale, so the sum is limited
            // before it is narrowed.
            mix[start + i] = static_cast<std::int16_t>(std::clamp(sum, -32'767.0, 32'767.0));
        }
        if (part.made_by == sound_part::source::speech) {
            // Sets `voice` at the first spoken part and puts a space before each later one. Tones
            // add no words.
            result.words += (std::exchange(result.voice, true) ? " " : "") + part.script;
        }
    }
    result.milliseconds = static_cast<std::uint32_t>(mix.size() * 1000 / sample_rate);

    const std::string_view raw(reinterpret_cast<const char*>(mix.data()), 2 * mix.size());
    // Named after the settings and the mixed samples, so an equal mix is encoded only once.
    const fs::path file = stored(fingerprint(encoder, raw).value(), ".opus");
    if (!fs::exists(file)) {
        std::vector<std::string> command;
        append_words(command, encoder);
        command.insert(command.end(), {"--raw-rate", std::to_string(sample_rate), "--padding", "0",
                                       "-", scratch(".opus")});
        process encoding(command);
        encoding.write(raw);
        // Closes the encoder's input and waits, so the rename below only ever moves a complete
        // file.
        encoding.finish();
        fs::rename(scratch(".opus"), file);
    }
    result.opus = content::read_bytes(file);
    return result;
}

// Each sentence is spoken by itself, so that it has its own tune and a pause after it.
studio::samples studio::samples_of(const sound_part& part) {
    if (part.made_by == sound_part::source::tone) {
        return take_of(part);
    }
    samples line;
    for (const std::string& sentence : sentences_of(part.script)) {
        if (!line.empty()) {
            line.resize(line.size() + samples_between_sentences);
        }
        // Each sentence is stored by itself, so lines that share one also share its recording.
        std::ranges::copy(take_of({part.made_by, sentence}), std::back_inserter(line));
    }
    if (line.empty()) {
        throw std::runtime_error("a spoken line has no words");
    }
    return line;
}

studio::samples studio::take_of(const sound_part& part) {
    const bool spoken = part.made_by == sound_part::source::speech;
    // Everything that shapes the samples belongs in here; a setting left out could change and
    // still bring back the old file.
    const fs::path file = stored(
        fingerprint(spoken, part.script, sample_rate, voice_settings, speech_effects).value(),
        ".s16");
    if (!fs::exists(file)) {
        fs::create_directories(store_);
        if (spoken) {
            speak(part.script, scratch(".wav"));
        }
        // Repeatable and without dither, so the same input gives the same samples. A tone has no
        // input file: "-n" stands in, and the script itself is the list of effects.
        std::vector<std::string> command{"sox", "-V1", "-R", "-D",
                                         spoken ? scratch(".wav").string() : "-n"};
        append_words(command, "-c 1 -r " + std::to_string(sample_rate));
        command.push_back(scratch(".s16"));
        append_words(command, spoken ? speech_effects : part.script);
        process(command).finish();
        // Does nothing for a tone, which has no such draft.
        fs::remove(scratch(".wav"));
        fs::rename(scratch(".s16"), file);
    }

    const content::bytes raw = content::read_bytes(file);
    samples wave(raw.size() / 2);
    // Also reached when the effects have cut a recording down to nothing.
    if (wave.empty()) {
        throw std::runtime_error("'" + part.script + "' makes no sound");
    }
    std::memcpy(wave.data(), raw.data(), 2 * wave.size());
    return wave;
}

void studio::speak(const std::string& words, const fs::path& wave) {
    // Started at the first sentence that is not in the store and kept for the rest, so the
    // settings are sent once.
    if (!festival_) {
        festival_.emplace(std::vector<std::string>{"festival", "--pipe"});
        festival_->write(voice_settings);
    }
    // The answer is a command of its own, so that it comes even if the speaking fails.
    std::ostringstream request;
    // std::quoted escapes quotes and backslashes, so the words stay inside one Scheme string.
    request << "(utt.save.wave (SynthText " << std::quoted(words) << ") "
            << std::quoted(wave.string()) << " 'riff)\n(format t \"done\\n\")\n(fflush nil)\n";
    festival_->write(request.str());
    // Skips whatever else is printed. Only after this line may the caller read the wave; if the
    // program ends first, read_line throws.
    while (festival_->read_line() != "done") {
    }
}

fs::path studio::stored(std::uint64_t fingerprint, std::string_view extension) const {
    // concat adds the extension directly, where another slash would start a new path element.
    return (store_ / std::to_string(fingerprint)).concat(extension);
}

// Several packs run at once and share the store.
fs::path studio::scratch(std::string_view extension) const {
    // The process id keeps the drafts of different packs apart; one pack uses its draft names
    // again and again, one file at a time.
    return (store_ / ("draft-" + std::to_string(getpid()))).concat(extension);
}

}  // namespace tamsel::pack
