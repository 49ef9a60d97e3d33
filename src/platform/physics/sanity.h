#pragma once

#include "platform/core/math.h"

// Scripts may set any number at all. These keep what reaches the simulation finite and within reason.

namespace cs {

inline constexpr float worldReach = 1e5f;  ///< Metres from the origin.

/// `value` clamped. NaN counts as 0.
inline float sane(float value, float low, float high) {
    return std::clamp(std::isnan(value) ? 0 : value, low, high);
}

inline Vec3 sane(Vec3 value, float low, float high) {
    return {sane(value.x, low, high), sane(value.y, low, high), sane(value.z, low, high)};
}

inline Pose sane(const Pose& pose) {
    const bool isRotation = std::abs(glm::dot(pose.rotation, pose.rotation) - 1) < 0.1f;
    return {sane(pose.position, -worldReach, worldReach), isRotation ? pose.rotation : noRotation};
}

}  // namespace cs
