/*
 * Steps a 64-bit state by a fixed constant at each draw and mixes it into integers or floats; the
 * noise function keeps no state.
 */
#include "platform/core/random.h"

#include <stb_perlin.h>

#include "platform/core/math.h"

namespace cs {

int Random::integer(int first, int end) {
    if (end <= first) return first;
    // Taken in 64 bits because the widest span, 2^32 - 1, overflows an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{end} - first);
    return static_cast<int>(first + static_cast<std::int64_t>(next() % span));
}

float Random::value() {
    constexpr int bits = 24;  // As many as a float holds.
    // The top 24 bits reach at most 2^24 - 1, so the division can give exactly 1.
    return static_cast<float>(next() >> (64 - bits)) / ((1 << bits) - 1);
}

// SplitMix64.
std::uint64_t Random::next() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

float perlinNoise(float x, float y) {
    return clamp01(0.5f + 0.5f * stb_perlin_noise3(x, y, 0, 0, 0, 0));
}

}  // namespace cs
