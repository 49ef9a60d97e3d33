#pragma once

#include <optional>

#include "platform/physics/friction_curve.h"
#include "platform/physics/rigid_body.h"

namespace cs {

/// Where a wheel met the ground in the last step.
struct GroundContact {
    Vec3 point{};
    Vec3 normal{};
    float load = 0;          ///< Newtons.
    float forwardSlip = 0;   ///< Positive when the wheel spins, negative when it drags.
    float sidewaysSlip = 0;  ///< From 0 to 1: the sine of the angle between its heading and its path.
};

/// A sprung wheel of the rigid body above it. Its object marks the hub with the spring fully compressed.
/// It rolls on solid colliders that belong to no body.
class WheelCollider : public Component {
public:
    struct Suspension {
        float travel = 0.25f;  ///< Metres.
        float spring = 30000;  ///< N/m.
        float damper = 3000;   ///< Ns/m.
    };

    float radius = 0.34f;   ///< Metres.
    float inertia = 1.2f;   ///< kg·m².
    float rollingDrag = 8;  ///< Nm.
    Suspension suspension;
    FrictionCurve forwardFriction;
    FrictionCurve sidewaysFriction;

    float motorTorque = 0;  ///< Nm.
    float brakeTorque = 0;  ///< Nm, up to the largest float.
    float steerAngle = 0;   ///< Degrees; positive turns right.

    float rpm() const { return spin_ * 60 / (2 * pi); }
    /// The hub as sprung, steered and rolled.
    Pose worldPose() const;
    /// Empty while the wheel is in the air.
    const std::optional<GroundContact>& ground() const { return ground_; }
    Ref<RigidBody> attachedBody() const { return RigidBody::carrying(object()); }

    void stopSpinning();

private:
    friend class Tyre;

    void onEnable() override;
    void onDisable() override;

    std::optional<GroundContact> ground_;
    float spin_ = 0;  ///< Radians per second.
    float roll_ = 0;  ///< Degrees.
    float drop_ = 0;  ///< Metres from the object down to the hub.
    // The tyre's last impulses, where the next step's search starts.
    float forwardImpulse_ = 0;
    float sidewaysImpulse_ = 0;
};

}  // namespace cs
