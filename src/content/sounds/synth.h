#pragma once

#include <functional>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"

// The parts that every sound is made from. Times are in seconds and frequencies in hertz.

namespace cs::synth {

/// One channel's samples, at `AudioClip::sampleRate`.
using Wave = std::vector<float>;

/// Gives the sample at time `t`, and is handed one of white noise to use as it likes. It is asked for the
/// samples in order, so it may keep oscillators and filters.
using Patch = std::function<float(float t, float noise)>;

/// `patch` from 0 to `length`, eased in and out so that neither end clicks.
Wave render(float length, const Patch& patch);
/// A wave whose end runs into its start, if whatever `patch` derives from `t` repeats after `length`.
/// The noise does, and filters are already ringing at the start. Each `seed` gives other noise.
Wave renderLoop(float length, const Patch& patch, std::uint64_t seed = 1);

/// Scales `wave` so that its greatest sample is `peak`.
Wave normalised(Wave wave, float peak);
Wave interleaved(const Wave& left, const Wave& right);

/// Equal temperament: note 69 is A at 440 Hz, and 12 is an octave.
inline float noteHz(int note) {
    return 440 * std::exp2(static_cast<float>(note - 69) / 12);
}

/// A sine wave, `cycles` periods from its start.
inline float sine(float cycles) {
    return std::sin(2 * pi * (cycles - std::floor(cycles)));
}

/// A sample of other noise for each `stream`. Layers filtered from the same noise cancel where they overlap.
inline float unrelatedNoise(float noise, int stream) {
    return sine(1000 * static_cast<float>(stream) * noise);
}

/// The envelope of something struck at time 0: it rises over `attack`, and falls to 37% in each `decay`.
inline float struck(float t, float attack, float decay) {
    return t <= 0 ? 0 : smoothstep(0, attack, t) * std::exp(-t / decay);
}

/// The envelope of something held from time 0, and silent again at `length`.
inline float held(float t, float attack, float length, float release) {
    return smoothstep(0, attack, t) * smoothstep(length, length - release, t);
}

/// Each call gives the next sample, so the frequency may glide.
class Oscillator {
public:
    float sine(float hz) { return synth::sine(advance(hz)); }
    float saw(float hz);

private:
    float advance(float hz);

    float phase_ = 0;
};

/// A two-pole filter. Each call takes the next sample, so the frequency may glide. A higher `q` rings longer.
class Filter {
public:
    static constexpr float flat = 0.707f;

    float lowPass(float input, float hz, float q = flat) { return step(input, hz, q).low; }
    float highPass(float input, float hz, float q = flat) { return step(input, hz, q).high; }
    /// Passes `hz` itself at full level.
    float bandPass(float input, float hz, float q) { return step(input, hz, q).band / q; }

private:
    struct Outputs {
        float low, band, high;
    };

    Outputs step(float input, float hz, float q);

    float hz_ = 0;
    float gain_ = 0;  ///< Worked out from `hz_`, which mostly stays the same.
    float band_ = 0;
    float low_ = 0;
};

/// Repeats its input every `delay`, each time weaker by `feedback`: a pipe when short, a room when long.
class Echo {
public:
    Echo(float delay, float feedback);

    float operator()(float input);

private:
    Wave line_;
    std::size_t next_ = 0;
    float feedback_;
};

}  // namespace cs::synth
