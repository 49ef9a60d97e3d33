#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// The world's frame: +x right, +y up, +z forward. Metres, seconds and degrees; positive yaw turns right.
// GLM leaves `Vec3 v;` uninitialised: write `Vec3 v{}`.

namespace cs {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Size = glm::ivec2;  ///< Width and height in pixels.

inline constexpr float pi = std::numbers::pi_v<float>;
inline constexpr float kmhPerMetrePerSecond = 3.6f;
inline constexpr Quat noRotation{1, 0, 0, 0};

namespace axis {
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 forward{0, 0, 1};
}  // namespace axis

constexpr float radians(float degrees) {
    return degrees * (pi / 180);
}

constexpr float degrees(float radians) {
    return radians * (180 / pi);
}

constexpr float clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Linear blend; `t` is clamped to 0..1.
template <class T>
constexpr T blend(const T& from, const T& to, float t) {
    return from + (to - from) * clamp01(t);
}

/// Where `value` lies between `from` and `to`, clamped to 0..1.
constexpr float fraction(float from, float to, float value) {
    return from == to ? 0 : clamp01((value - from) / (to - from));
}

constexpr float smoothstep(float from, float to, float value) {
    const float t = fraction(from, to, value);
    return t * t * (3 - 2 * t);
}

constexpr float moveTowards(float from, float to, float maxChange) {
    return from + std::clamp(to - from, -maxChange, maxChange);
}

/// The blend factor that closes a gap at `rate` per second, whatever the frame rate.
inline float damping(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

/// The same angle within -180..180.
inline float wrapDegrees(float angle) {
    return std::remainder(angle, 360.0f);
}

/// Nearest integer, halves to the even neighbour. Saturates, and turns NaN into 0.
int roundToInt(double value);
int saturatingAdd(int a, int b);

/// The unit vector along `vector`, or zero if it is too short to have a direction.
Vec3 directionOf(Vec3 vector);

/// Rotates about z (roll), then x (pitch, positive looks down), then y (yaw), in degrees.
Quat euler(float x, float y, float z);
Quat angleAxis(float degrees, Vec3 axis);
/// The rotation whose forward axis points along `forward`. No rotation for a zero vector.
Quat lookRotation(Vec3 forward, Vec3 up = axis::up);
/// The compass heading of a direction, in degrees: 0 along +z, 90 along +x.
float yawOf(Vec3 direction);

/// Normalised linear and spherical blends along the shorter arc; `t` is clamped to 0..1.
Quat nlerp(Quat from, Quat to, float t);
Quat slerp(Quat from, Quat to, float t);

struct Pose {
    Vec3 position{};
    Quat rotation = noRotation;

    Vec3 right() const { return rotation * axis::right; }
    Vec3 up() const { return rotation * axis::up; }
    Vec3 forward() const { return rotation * axis::forward; }
    Vec3 toWorld(Vec3 localPoint) const { return position + rotation * localPoint; }
    Vec3 toLocal(Vec3 worldPoint) const { return glm::conjugate(rotation) * (worldPoint - position); }
    Pose operator*(const Pose& local) const { return {toWorld(local.position), rotation * local.rotation}; }
    bool operator==(const Pose&) const = default;
};

Mat4 matrixOf(const Pose& pose, Vec3 scale = Vec3(1));

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2.0f; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < max.x && p.y < max.y; }
    Rect intersection(const Rect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box, empty until it includes a point.
struct Bounds {
    Vec3 min{INFINITY};
    Vec3 max{-INFINITY};

    bool empty() const { return max.x < min.x; }
    Vec3 size() const { return max - min; }
    Vec3 centre() const { return (min + max) / 2.0f; }
    void include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
};

}  // namespace cs
