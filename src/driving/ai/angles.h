#pragma once

#include "platform/core/math.h"

namespace cs {

/// Degrees, from 0 to 180. Zero if either has no direction.
inline float angleBetween(Vec3 a, Vec3 b) {
    return degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

/// Degrees by which `point` lies to the right of where `pose` faces.
inline float bearingOf(Vec3 point, const Pose& pose) {
    return yawOf(pose.toLocal(point));
}

}  // namespace cs
