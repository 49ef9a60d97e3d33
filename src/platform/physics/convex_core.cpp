#include "platform/physics/convex_core.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <LinearMath/btConvexHullComputer.h>

namespace cs {

namespace {

/// Metres. Well over the rounding of shapes a kilometre out, and well under anything that a player sees.
constexpr btScalar clearly = 0.001f;

/// The planes round a hull's points, or none if it is flat or thinner than rounding.
std::vector<btVector4> facesOf(const btConvexHullShape& hull, const btVector3& inner) {
    const btVector3* points = hull.getUnscaledPoints();
    const int count = hull.getNumPoints();
    btConvexHullComputer computed;
    computed.compute(&points[0].x(), sizeof(btVector3), count, 0, 0);
    if (computed.faces.size() < 4) return {};

    std::vector<btVector4> faces;
    for (int i = 0; i < computed.faces.size(); ++i) {
        const btConvexHullComputer::Edge* edge = &computed.edges[computed.faces[i]];
        const btVector3& a = computed.vertices[edge->getSourceVertex()];
        const btVector3& b = computed.vertices[edge->getTargetVertex()];
        const btVector3& c = computed.vertices[edge->getNextEdgeOfFace()->getTargetVertex()];
        btVector3 normal = (b - a).cross(c - a);
        if (normal.length() < SIMD_EPSILON) return {};
        normal.normalize();
        if (normal.dot(inner - a) > 0) normal = -normal;
        // Through the outermost point, so that rounding never leaves one outside.
        btScalar outermost = normal.dot(points[0]);
        for (int j = 1; j < count; ++j) outermost = std::max(outermost, normal.dot(points[j]));
        if (outermost - normal.dot(inner) < clearly) return {};
        faces.emplace_back(normal.x(), normal.y(), normal.z(), -outermost);
    }
    return faces;
}

btScalar heightAbove(const btVector4& face, const btVector3& point) {
    return face.x() * point.x() + face.y() * point.y() + face.z() * point.z() + face.w();
}

}  // namespace

ConvexCore::ConvexCore(const btConvexShape& shape) : shape_(shape), inner_(0, 0, 0) {
    if (shape.getShapeType() != CONVEX_HULL_SHAPE_PROXYTYPE) return;
    const auto& hull = static_cast<const btConvexHullShape&>(shape);
    if (hull.getNumPoints() == 0) return;
    // The mean of the points lies inside their hull. The shapes are made with their scale in the points.
    for (int i = 0; i < hull.getNumPoints(); ++i) inner_ += hull.getUnscaledPoints()[i];
    inner_ /= static_cast<btScalar>(hull.getNumPoints());
    faces_ = facesOf(hull, inner_);
}

std::optional<bool> ConvexCore::meets(const btTransform& pose, const ConvexCore& other,
                                      const btTransform& otherPose, btScalar reach) const {
    if (faces_.empty()) return std::nullopt;
    // The other's inner point, and the face that it lies furthest out from.
    const btVector3 probe = pose.invXform(otherPose * other.inner_);
    const btVector4* nearest = &faces_.front();
    btScalar outside = heightAbove(*nearest, probe);
    for (const btVector4& face : faces_) {
        if (const btScalar height = heightAbove(face, probe); height > outside) {
            outside = height;
            nearest = &face;
        }
    }
    if (outside < -clearly) return true;

    // That face's plane keeps the cores apart if all of the other's lies beyond it.
    const btVector3 out = pose.getBasis() * btVector3(nearest->x(), nearest->y(), nearest->z());
    const btVector3 lowest = otherPose * other.shape_.localGetSupportVertexWithoutMarginNonVirtual(
                                             otherPose.getBasis().transpose() * -out);
    if (heightAbove(*nearest, pose.invXform(lowest)) > reach + clearly) return false;
    return std::nullopt;
}

}  // namespace cs
