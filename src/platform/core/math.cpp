/*
 * Rounds and adds integers without overflow, and builds and blends rotations. Vectors too short or
 * too parallel to give a direction get a fallback instead of a division by zero.
 */
#include "platform/core/math.h"

#include <climits>

namespace cs {

int roundToInt(double value) {
    if (std::isnan(value)) return 0;
    // Clamped while still a double, since casting a value outside the range of int is undefined.
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), INT_MIN, INT_MAX));
}

int saturatingAdd(int a, int b) {
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(a) + b, INT_MIN, INT_MAX));
}

Vec3 directionOf(Vec3 vector) {
    const float length = glm::length(vector);
    return length < 0.00001f ? Vec3{} : vector / length;
}

Quat angleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(radians(degrees), axis);
}

Quat euler(float x, float y, float z) {
    return angleAxis(y, axis::up) * angleAxis(x, axis::right) * angleAxis(z, axis::forward);
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    forward = directionOf(forward);
    if (forward == Vec3{}) return noRotation;
    Vec3 right = directionOf(glm::cross(up, forward));
    // Looking straight along `up` leaves no sideways direction, so another axis stands in: forward
    // (0, 1, 0) gets right (1, 0, 0).
    if (right == Vec3{}) {
        right = directionOf(glm::cross(forward, std::abs(forward.z) < 0.9f ? axis::forward : axis::up));
    }
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

float yawOf(Vec3 direction) {
    return degrees(std::atan2(direction.x, direction.z));
}

Quat nlerp(Quat from, Quat to, float t) {
    // A quaternion and its negative are the same rotation; the flip picks the one on the shorter
    // arc.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(blend(from, to, t));
}

Quat slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, clamp01(t)));
}

Mat4 matrixOf(const Pose& pose, Vec3 scale) {
    Mat4 matrix = glm::mat4_cast(pose.rotation);
    for (int column = 0; column < 3; ++column) matrix[column] *= scale[column];
    // Set after the columns are scaled, so the scale does not move the position.
    matrix[3] = Vec4(pose.position, 1);
    return matrix;
}

}  // namespace cs
