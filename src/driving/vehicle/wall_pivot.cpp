#include "driving/vehicle/wall_pivot.h"

#include "platform/physics/collider.h"

namespace cs {

namespace {

constexpr float stuckBelow = 3;      // m/s.
constexpr float leastHeadOn = 0.5f;  // Sine of the angle to the wall. Below it the car slides off by itself.
constexpr float pivotRate = 70;      // Degrees per second.

}  // namespace

void WallPivot::onCollisionStay(const Collision& collision) {
    const Pose car = object().pose();
    const bool noseIn = -glm::dot(collision.normal, car.forward()) > leastHeadOn;
    const bool pulling = frontWheel_->motorTorque > 0 && frontWheel_->ground();
    if (!noseIn || !pulling || collision.other.attachedBody()) return;
    if (frontWheel_->attachedBody()->speed() > stuckBelow) return;

    const float steer = frontWheel_->steerAngle;
    const float way = steer != 0 ? steer : glm::dot(collision.normal, car.right());
    const Vec3 rearAxle = -axis::forward * frontWheel_->object().localPosition().z;
    const Quat turn = angleAxis(std::copysign(pivotRate * deltaTime(), way), axis::up);
    object().setPose(car * Pose{rearAxle, turn} * Pose{-rearAxle});
}

}  // namespace cs
