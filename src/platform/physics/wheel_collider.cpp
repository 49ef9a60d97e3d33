/*
 * Works out where a wheel stands, and keeps its solver state from outliving its registration with
 * the physics.
 */
#include "platform/physics/wheel_collider.h"

#include "platform/engine.h"
#include "platform/physics/physics.h"

namespace cs {

Pose WheelCollider::worldPose() const {
    return object().pose() *
           Pose{-axis::up * drop_, angleAxis(steerAngle, axis::up) * angleAxis(roll_, axis::right)};
}

void WheelCollider::stopSpinning() {
    spin_ = forwardImpulse_ = sidewaysImpulse_ = 0;
    ground_.reset();
}

void WheelCollider::onEnable() {
    engine().physics().add(*this);
}

void WheelCollider::onDisable() {
    engine().physics().remove(*this);
    // Otherwise a wheel enabled again would start from stale impulses and an old contact.
    stopSpinning();
}

}  // namespace cs
