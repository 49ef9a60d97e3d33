#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <utility>

#include "platform/physics/collider.h"

namespace cs {

/// Two colliders that touch or overlap at one instant.
struct Contact {
    struct Side {
        Collider* collider;
        RigidBody* body;  ///< May be null.
    };
    struct Point {
        Vec3 position;
        Vec3 normal;  ///< From `b` towards `a`.
        float gap;    ///< Metres; negative where they overlap.
    };
    /// Names the pair, and orders it by when its colliders entered the simulation.
    using Key = std::pair<std::uint64_t, std::uint64_t>;

    Key key;
    Side a;
    Side b;
    std::array<Point, 4> pointStore{};
    std::size_t pointCount = 0;

    // The solver's findings.
    float impulse = 0;
    float impactSpeed = 0;

    std::span<const Point> points() const { return {pointStore.data(), pointCount}; }
    bool isTrigger() const { return a.collider->isTrigger || b.collider->isTrigger; }
};

}  // namespace cs
