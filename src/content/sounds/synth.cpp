/*
 * Renders patches to samples and supplies the stateful parts they are built from. `render` and
 * `renderLoop` both go through `fill`, which calls the patch once per sample in order and takes
 * out the rumble. Oscillators, filters and echoes move on by one sample per call, so each signal
 * needs an object of its own.
 */
#include "content/sounds/synth.h"

#include <utility>

#include "platform/core/random.h"

namespace cs::synth {

namespace {

constexpr float sampleRate = AudioClip::sampleRate;
constexpr float lowestAudible = 25;  ///< Hz. What lies below, an offset above all, only costs headroom.
constexpr float easeIn = 0.0005f;
constexpr float easeOut = 0.02f;

std::size_t samplesIn(float seconds) {
    return static_cast<std::size_t>(roundToInt(double{seconds} * sampleRate));
}

float timeOf(std::size_t sample) {
    return static_cast<float>(sample) / sampleRate;
}

// Starts the noise afresh from `seed`, while `rumble` and whatever the patch holds carry on from
// the call before. `renderLoop` needs both: the same noise, but filters already ringing.
void fill(Wave& wave, const Patch& patch, Filter& rumble, std::uint64_t seed) {
    Random noise(seed);
    for (std::size_t i = 0; i < wave.size(); ++i) {
        wave[i] = rumble.highPass(patch(timeOf(i), noise.range(-1, 1)), lowestAudible);
    }
}

}  // namespace

Wave render(float length, const Patch& patch) {
    Wave wave(samplesIn(length));
    Filter rumble;
    fill(wave, patch, rumble, 1);
    for (std::size_t i = 0; i < wave.size(); ++i) wave[i] *= held(timeOf(i), easeIn, length, easeOut);
    return wave;
}

Wave renderLoop(float length, const Patch& patch, std::uint64_t seed) {
    Wave wave(samplesIn(length));
    Filter rumble;
    // The first time round leaves the filters as the end of the loop does.
    for (int round = 0; round < 2; ++round) fill(wave, patch, rumble, seed);
    return wave;
}

Wave normalised(Wave wave, float peak) {
    float greatest = 0;
    for (const float sample : wave) greatest = std::max(greatest, std::abs(sample));
    // Silence has no level to scale, and would divide by zero.
    if (greatest == 0) return wave;
    for (float& sample : wave) sample *= peak / greatest;
    return wave;
}

Wave interleaved(const Wave& left, const Wave& right) {
    Wave both;
    both.reserve(2 * left.size());
    // `left` sets the length; `at` throws if `right` is shorter.
    for (std::size_t i = 0; i < left.size(); ++i) both.insert(both.end(), {left[i], right.at(i)});
    return both;
}

float Oscillator::saw(float hz) {
    const float phase = advance(hz);
    // The jump is rounded over two samples; a sharp one would alias.
    const float width = hz / sampleRate;
    // With a width of 0.01, phase 0.995 gives 0.99 - 0.25 = 0.74 and phase 0.005 gives -0.99 +
    // 0.25 = -0.74, so the fall passes through 0.
    const float after = std::max(0.0f, 1 - phase / width);
    const float before = std::max(0.0f, 1 - (1 - phase) / width);
    return 2 * phase - 1 + after * after - before * before;
}

float Oscillator::advance(float hz) {
    phase_ += hz / sampleRate;
    return phase_ -= std::floor(phase_);
}

// A state-variable filter with trapezoidal integrators, which stays stable however fast it is swept.
Filter::Outputs Filter::step(float input, float hz, float q) {
    // The tangent is worked out only when `hz` changes. The cap at 0.49 keeps it finite, as it has
    // a pole at half the sample rate.
    if (std::exchange(hz_, hz) != hz) gain_ = std::tan(pi * std::min(hz / sampleRate, 0.49f));
    const float high = (input - (1 / q + gain_) * band_ - low_) / (1 + gain_ * (1 / q + gain_));
    const float band = band_ + gain_ * high;
    const float low = low_ + gain_ * band;
    band_ = band + gain_ * high;
    low_ = low + gain_ * band;
    return {low, band, high};
}

Echo::Echo(float delay, float feedback)
    : line_(std::max<std::size_t>(samplesIn(delay), 1)), feedback_(feedback) {}

float Echo::operator()(float input) {
    // The slot still holds the output from one delay ago. With feedback 0.25 a lone 1 comes back
    // as 0.25, then 0.0625.
    next_ = (next_ + 1) % line_.size();
    return line_[next_] = input + feedback_ * line_[next_];
}

}  // namespace cs::synth
