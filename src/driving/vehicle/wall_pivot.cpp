/*
 * Turns a slow car about its rear axle while it pushes against something without a body, a little
 * at each contact step.
 */
#include "driving/vehicle/wall_pivot.h"

#include "platform/physics/collider.h"

namespace cs {

namespace {

constexpr float stuckBelow = 3;  // m/s.
constexpr float pivotRate = 70;  // Degrees per second.
// Sines of the angle to the wall below which the car gets away by itself.
constexpr float leastBodyAngle = 0.1f;
// As angles, about 6 degrees for the body and 30 for the wheels.
constexpr float leastWheelAngle = 0.5f;

}  // namespace

void WallPivot::onCollisionStay(const Collision& collision) {
    const bool pulling = frontWheel_->motorTorque > 0 && frontWheel_->ground();
    if (!pulling || collision.other.attachedBody() || frontWheel_->attachedBody()->speed() > stuckBelow)
        return;

    const Pose car = object().pose();
    const Pose wheels = car * Pose{{}, angleAxis(frontWheel_->steerAngle, axis::up)};
    const auto angleOf = [&](const Pose& pose) { return -glm::dot(collision.normal, pose.forward()); };
    if (angleOf(car) < leastBodyAngle || std::max(angleOf(car), angleOf(wheels)) < leastWheelAngle) return;

    // The wheels' right side against the normal gives the direction; 0.02 seconds would turn 1.4
    // degrees.
    const float turn = std::copysign(pivotRate * deltaTime(), glm::dot(collision.normal, wheels.right()));
    const Vec3 rearAxle = -axis::forward * frontWheel_->object().localPosition().z;
    // Read from the right: move the rear axle to the origin, turn, move back.
    object().setPose(car * Pose{rearAxle, angleAxis(turn, axis::up)} * Pose{-rearAxle});
}

}  // namespace cs
