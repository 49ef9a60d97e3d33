#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/math.h"

namespace cs {

/// How a car looks and moves at one moment, as its owner sends it to the others.
struct CarSnapshot {
    Vec3 position{};
    Quat rotation{1, 0, 0, 0};
    Vec3 velocity{};                   ///< m/s.
    float steer = 0;                   ///< Degrees of the front wheels; positive to the right.
    std::array<float, 2> wheelSpin{};  ///< Radians per second, of the front and of the rear wheels.
    std::array<bool, 2> smoke{};       ///< From the rear left and the rear right tyre.
    /// Rises each time the car is put somewhere else at once, so that the others put it there too.
    std::uint8_t placings = 0;

    friend bool operator==(const CarSnapshot&, const CarSnapshot&) = default;
};

/// What no car on any map does: a snapshot beyond them is a broken or hostile one, and is dropped.
namespace snapshot_limits {
inline constexpr float farthest = 20000;    ///< Metres from the origin on any axis.
inline constexpr float fastest = 150;       ///< m/s.
inline constexpr float widestSteer = 90;    ///< Degrees.
inline constexpr float fastestSpin = 1000;  ///< Radians per second.
}  // namespace snapshot_limits

/// Finite, of unit rotation, and within the limits above.
bool plausible(const CarSnapshot& snapshot);

/// The snapshot in 32 bytes: the position as it is, the rotation in its smallest three parts and the rest in
/// fixed point. Rounding loses under a centimetre a second and a tenth of a degree.
inline constexpr std::size_t packedSnapshotSize = 32;
std::array<std::byte, packedSnapshotSize> pack(const CarSnapshot& snapshot);
/// Nothing for the wrong size, or for what is not `plausible`.
std::optional<CarSnapshot> unpack(std::span<const std::byte> bytes);

}  // namespace cs
