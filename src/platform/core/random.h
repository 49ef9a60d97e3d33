#pragma once

#include <cstdint>

namespace cs {

/// A uniform generator whose sequence depends on its seed alone, on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    /// From `first` up to, but not including, `end`. `first` if the range is empty.
    int integer(int first, int end);
    /// From `low` to `high`, both included.
    float range(float low, float high) { return low + (high - low) * value(); }
    /// From 0 to 1, both included.
    float value();
    bool chance(float probability) { return value() < probability; }

private:
    std::uint64_t next();

    std::uint64_t state_;
};

/// Smooth Perlin noise from 0 to 1, with features about one unit apart.
float perlinNoise(float x, float y);

}  // namespace cs
