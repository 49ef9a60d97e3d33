/*
 * Builds a view's matrix from world to clip space and tests boxes against the six planes taken
 * from such a matrix. The box tests share `reachesPast`, which needs planes that face inwards but
 * not unit normals, since only the sign counts.
 */
#include "platform/render/view.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_access.hpp>

namespace cs {

namespace {

/// Whether any of `bounds` is on the side that `plane` faces.
bool reachesPast(const Bounds& bounds, Vec4 plane) {
    // Takes the box's corner farthest along the plane's normal: the centre's signed distance plus
    // the half-size's reach. A centre 5 behind the plane with a reach of 6 still counts.
    return glm::dot(plane, Vec4(bounds.centre(), 1)) +
               glm::dot(glm::abs(Vec3(plane)), bounds.size() / 2.0f) >=
           0;
}

}  // namespace

Mat4 View::worldToClip(float aspect) const {
    const float top = orthographicHeight / 2;
    const Mat4 lens = top > 0 ? glm::orthoLH_NO(-top * aspect, top * aspect, -top, top, nearClip, farClip)
                              : glm::perspectiveLH_NO(radians(fieldOfView), aspect, nearClip, farClip);
    // The inverse of the pose, made from the world's origin in local space and the opposite
    // rotation. The conjugate is the inverse only for a unit quaternion.
    return lens * matrixOf({pose.toLocal({}), glm::conjugate(pose.rotation)});
}

Bounds transformed(const Bounds& bounds, const Mat4& transform) {
    if (bounds.empty()) return bounds;
    const Vec3 centre = transform * Vec4(bounds.centre(), 1);
    Vec3 reach{};
    // Adds up how far each half-axis reaches once transformed. A box with half-sizes of 1, turned
    // by 45 degrees about y, reaches about 1.41 along x and z.
    for (int i = 0; i < 3; ++i) reach += glm::abs(Vec3(transform[i])) * (bounds.size()[i] / 2);
    return {centre - reach, centre + reach};
}

Frustum::Frustum(const Mat4& worldToClip) {
    // A visible point has -w <= x <= w in clip space, and likewise y and z, so w + x and w - x are
    // both at least 0. Each such sum of rows is a plane.
    for (int i = 0; i < 3; ++i) {
        planes_[2 * i] = glm::row(worldToClip, 3) + glm::row(worldToClip, i);
        planes_[2 * i + 1] = glm::row(worldToClip, 3) - glm::row(worldToClip, i);
    }
}

bool Frustum::touches(const Bounds& bounds) const {
    return liesInPathOf(bounds, {});
}

bool Frustum::liesInPathOf(const Bounds& bounds, Vec3 direction) const {
    // A box behind a plane still passes if `direction` leads towards its inner side. `touches`
    // passes a zero direction, for which that is never so.
    return !bounds.empty() && std::ranges::all_of(planes_, [&](Vec4 plane) {
        return reachesPast(bounds, plane) || glm::dot(Vec3(plane), direction) > 0;
    });
}

bool Frustum::contains(const Bounds& bounds) const {
    // Turning a plane round asks whether any of the box is outside it. A box that just meets a
    // plane is therefore not contained.
    return std::ranges::none_of(planes_, [&](Vec4 plane) { return reachesPast(bounds, -plane); });
}

}  // namespace cs
