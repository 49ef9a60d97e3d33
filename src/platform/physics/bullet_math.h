/*
 * Converts vectors and poses between the engine's types and Bullet's, in both directions.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "platform/core/math.h"

// Private to the physics' sources.

namespace cs {

inline btVector3 toBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform toBullet(const Pose& pose) {
    const Quat& q = pose.rotation;
    // Bullet's constructor takes w last, while `Quat`'s takes it first, as `fromBullet` shows.
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), toBullet(pose.position));
}

inline Vec3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Pose fromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    return {fromBullet(transform.getOrigin()), Quat(q.w(), q.x(), q.y(), q.z())};
}

}  // namespace cs
