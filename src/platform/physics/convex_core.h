#pragma once

#include <optional>
#include <vector>

#include <BulletCollision/CollisionShapes/btConvexShape.h>

namespace cs {

/// A convex shape without its margin, as Bullet's GJK sees it, and for a hull the planes of its faces.
/// Those settle most questions of whether two shapes meet at a fraction of the cost of a GJK search, and
/// with its answer: they leave it every case that lies within rounding of the boundary. Private to the
/// physics' sources.
class ConvexCore {
public:
    explicit ConvexCore(const btConvexShape& shape);

    /// Whether the cores come within `reach` of each other, where this one's faces decide it; empty where
    /// they do not.
    std::optional<bool> meets(const btTransform& pose, const ConvexCore& other, const btTransform& otherPose,
                              btScalar reach) const;

private:
    const btConvexShape& shape_;
    btVector3 inner_;  ///< A point of the core.
    /// Outward planes, n·x + d ≤ 0 for every point of the core. Empty but for a solid hull.
    std::vector<btVector4> faces_;
};

}  // namespace cs
