#include "content/sounds/recipes.h"

namespace cs::synth {

namespace {

/// A run of whistled notes.
struct Birdcall {
    float at;  ///< As a share of the loop.
    int notes;
    float noteLength;
    float hz;
    float slide;  ///< Hertz that each note glides.
    float step;   ///< Hertz from one note to the next.
    float level;
    float pan;  ///< From 0, left, to 1.

    float sample(float since) const {
        if (since < 0 || since >= notes * noteLength) return 0;
        const float note = std::floor(since / noteLength);
        const float t = since - note * noteLength;
        const float cycles = (hz + step * note + slide * t / (2 * noteLength)) * t;
        return level * sine(cycles) * held(t, 0.2f * noteLength, 0.75f * noteLength, 0.35f * noteLength);
    }
};

constexpr Birdcall birdcalls[] = {
    {0.02f, 9, 0.085f, 4300, -1500, -110, 0.7f, 0.2f},  // A finch runs down its scale,
    {0.09f, 2, 0.16f, 2700, 1900, 300, 0.8f, 0.2f},     // and ends in a flourish.
    {0.2f, 4, 0.27f, 3900, -900, 0, 0.45f, 0.85f},      // A tit.
    {0.36f, 2, 0.42f, 690, -25, -135, 0.5f, 0.65f},     // A cuckoo, twice.
    {0.46f, 2, 0.42f, 690, -25, -135, 0.45f, 0.65f},
    {0.55f, 14, 0.05f, 3500, 1300, 25, 0.35f, 0.1f},  // A wren.
    {0.68f, 3, 0.22f, 1900, 800, 260, 1, 0.75f},      // A thrush, and its answer.
    {0.79f, 3, 0.19f, 2600, -700, -180, 0.5f, 0.35f},
    {0.9f, 5, 0.12f, 4600, -1700, 0, 0.3f, 0.9f},
};

Wave birdsChannel(float length, float side, std::uint64_t seed) {
    Filter leaves;
    return renderLoop(
        length,
        [&](float t, float noise) {
            float song = 0;
            for (const Birdcall& call : birdcalls) {
                song += (1 - std::abs(call.pan - side)) * call.sample(t - call.at * length);
            }
            return song + (0.3f + 0.1f * sine(2 * t / length)) * leaves.bandPass(noise, 900, 0.6f);
        },
        seed);
}

Wave windChannel(float length, float lag, std::uint64_t seed) {
    Filter rumble, howl;
    return renderLoop(
        length,
        [&](float t, float noise) {
            const float cycle = (t - lag) / length;
            const float gust = 0.5f + 0.3f * sine(2 * cycle) + 0.2f * sine(5 * cycle + 0.3f);
            return (0.4f + 0.5f * gust) * rumble.lowPass(noise, 260 + 300 * gust) +
                   1.6f * gust * gust * howl.bandPass(unrelatedNoise(noise, 1), 430 + 420 * gust, 9);
        },
        seed);
}

/// Engines hum, water laps at the quay, and once in the loop a ship sounds its horn, `horn` loud in this ear.
Wave harbourChannel(float length, float horn, std::uint64_t seed) {
    Filter hum, lapping;
    return renderLoop(
        length,
        [&](float t, float noise) {
            const float cycle = t / length, since = t - 0.45f * length;
            const float wave = 0.5f + 0.3f * sine(7 * cycle + horn) + 0.2f * sine(12 * cycle);
            float blast = 0;
            for (const float harmonic : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f}) {
                blast += (sine(98 * harmonic * since) + sine(123 * harmonic * since)) / (1 + harmonic);
            }
            return hum.lowPass(noise, 140) +
                   0.5f * wave * wave * lapping.bandPass(unrelatedNoise(noise, 1), 500 + 700 * wave, 1.5f) +
                   0.1f * horn * blast * held(since, 0.3f, 3.4f, 1.6f);
        },
        seed);
}

}  // namespace

Wave birdsLoop(float length) {
    return interleaved(birdsChannel(length, 0, 1), birdsChannel(length, 1, 2));
}

Wave windLoop(float length) {
    return interleaved(windChannel(length, 0, 1), windChannel(length, 0.5f, 2));
}

Wave harbourLoop(float length) {
    return interleaved(harbourChannel(length, 1, 1), harbourChannel(length, 0.6f, 2));
}

}  // namespace cs::synth
