#pragma once

#include <cstdint>

#include "platform/core/math.h"

namespace cs {

/// A colour as it is seen on screen (sRGB), with straight alpha. Channels run from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1, lighter above.
    constexpr Color shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color blend(Color from, Color to, float t) {
    return {blend(from.r, to.r, t), blend(from.g, to.g, t), blend(from.b, to.b, t), blend(from.a, to.a, t)};
}

/// A colour packed for vertices and pixels.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color32() = default;
    constexpr Color32(Color color) : r(pack(color.r)), g(pack(color.g)), b(pack(color.b)), a(pack(color.a)) {}

    constexpr Color unpacked() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr bool operator==(const Color32&) const = default;

private:
    static constexpr std::uint8_t pack(float channel) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative here, and std::lround is not constexpr
        return static_cast<std::uint8_t>(clamp01(channel) * 255 + 0.5f);
    }
};

namespace colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color clear{0, 0, 0, 0};
}  // namespace colors

}  // namespace cs
