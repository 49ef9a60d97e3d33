/*
 * Turns recordings of speech into clips that sound like a police radio. radioClips finds the lines
 * of a set in the radio data and asks transmission for a clip of each. transmission works out the
 * length from the file's size and leaves the reading, filtering and added noise to a function that
 * runs when the clip is rendered.
 */
#include "content/radio/radio.h"

#include <fstream>

#include <fmt/format.h>

#include "content/sounds/synth.h"
#include "platform/engine.h"

namespace cs {

namespace {

// What espeak-ng writes: a plain header, then 16-bit mono samples.
constexpr std::size_t headerBytes = 44;
// The header is skipped without being read, so recordings must really have this rate, or their
// pitch and length will be off.
constexpr float recordingRate = 22050;

constexpr std::size_t languageLetters = 3;  ///< "Eng" or "Rus" ends a set's name.

constexpr float keyUp = 0.14f;   ///< Seconds from the press of the key to the first word.
constexpr float squelch = 0.2f;  ///< Seconds from the last word to silence.
constexpr float lowestHz = 380;  ///< The band that the radio carries.
constexpr float highestHz = 3000;
constexpr float drive = 3;
constexpr float hiss = 0.035f;
constexpr float peak = 0.55f;  ///< Its level in the mix: above the engine and the sirens.

/// Whatever cannot be read stays silent.
synth::Wave readSpeech(const std::filesystem::path& recording, std::size_t count) {
    // The samples start at zero, so a failed or short read leaves silence in the rest.
    std::vector<std::int16_t> samples(count);
    std::ifstream file(recording, std::ios::binary);
    file.seekg(headerBytes);
    file.read(reinterpret_cast<char*>(samples.data()),
              static_cast<std::streamsize>(count * sizeof samples[0]));
    synth::Wave speech(count);
    std::ranges::transform(samples, speech.begin(), [](std::int16_t sample) { return sample / 32768.f; });
    return speech;
}

float speechAt(const synth::Wave& speech, float t) {
    // This must come before the cast, as a negative float has no valid unsigned value.
    if (t < 0) return 0;
    const float place = t * recordingRate;
    const auto index = static_cast<std::size_t>(place);
    return index + 1 < speech.size() ? std::lerp(speech[index], speech[index + 1], place - std::floor(place))
                                     : 0;
}

synth::Wave overTheAir(const synth::Wave& speech, float length) {
    // Filters carry state from sample to sample, so each rendering needs its own.
    synth::Filter microphone, belowBand, aboveBand;
    const auto patch = [&](float t, float noise) {
        const float voice = std::tanh(drive * microphone.highPass(speechAt(speech, t - keyUp), lowestHz));
        const float chirp = 0.25f * synth::sine(1250 * t) * synth::held(t, 0.005f, keyUp / 2, 0.01f);
        const float burst = 0.9f * synth::struck(t - (length - squelch), 0.02f, squelch / 2);
        const float signal = voice + chirp + (hiss + burst) * noise;
        // The band is cut after mixing, so the chirp and the hiss sound as narrow as the voice.
        return aboveBand.lowPass(belowBand.highPass(signal, lowestHz), highestHz, 1.1f);
    };
    return synth::normalised(synth::render(length, patch), peak);
}

}  // namespace

AudioClip transmission(const std::filesystem::path& recording) {
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(recording, error);
    // This check also keeps the subtraction below from wrapping round.
    if (error || bytes <= headerBytes) {
        throw DataError(recording.string() + ": the recording is missing; building the game makes it");
    }
    const std::size_t count = (bytes - headerBytes) / sizeof(std::int16_t);
    // A file of 88,244 bytes holds 44,100 samples, or 2 s of speech, and makes a clip of 2.34 s.
    const float length = keyUp + static_cast<float>(count) / recordingRate + squelch;
    // The path is captured by copy, because rendering happens after this function has returned.
    return {.length = length, .render = [=] { return overTheAir(readSpeech(recording, count), length); }};
}

List<Asset<AudioClip>> radioClips(Engine& engine, std::string_view set) {
    // "c_ArrestEng" splits into "c_Arrest" and "Eng". The min keeps a name shorter than three
    // letters from wrapping below zero.
    const std::size_t split = set.size() - std::min(set.size(), languageLetters);
    const Data lines = engine.resources().data("radio")["roles"][set.substr(0, split)][set.substr(split)];

    List<Asset<AudioClip>> clips(lines.items().size());
    for (int index = 0; index < clips.count(); ++index) {
        const std::string file = fmt::format("voices/{}-{}.wav", set, index);
        clips[index] = engine.assets().get<AudioClip>(file, [&] {
            try {
                return transmission(Resources::defaultFolder() / file);
            } catch (const DataError& error) {
                engine.log().error("{}", error.what());
                // With no speech, the clip is just a short burst of radio noise.
                return AudioClip{.length = squelch, .render = [] { return overTheAir({}, squelch); }};
            }
        });
    }
    return clips;
}

}  // namespace cs
