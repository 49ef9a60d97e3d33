#pragma once

#include <array>

#include "platform/core/math.h"

namespace cs {

/// Where the world is seen from, and through what lens.
struct View {
    Pose pose{};
    float fieldOfView = 60;        ///< Degrees from the bottom edge to the top.
    float orthographicHeight = 0;  ///< If above 0: no perspective, and this many metres from bottom to top.
    float nearClip = 0.3f;
    float farClip = 300;

    /// From the world to clip space, for a target that is `aspect` times as wide as high.
    Mat4 worldToClip(float aspect) const;
};

inline float aspectOf(Size size) {
    return static_cast<float>(size.x) / static_cast<float>(size.y);
}

/// The box round `bounds` once it is transformed.
Bounds transformed(const Bounds& bounds, const Mat4& transform);

/// The part of the world that a view can see.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);

    /// May err on the side of yes.
    bool touches(const Bounds& bounds) const;
    /// Whether `bounds` may touch it anywhere on an endless way along `direction`.
    bool liesInPathOf(const Bounds& bounds, Vec3 direction) const;
    bool contains(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes_;  ///< Facing inwards.
};

}  // namespace cs
