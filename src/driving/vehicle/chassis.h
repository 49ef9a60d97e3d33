#pragma once

#include <array>

#include "platform/physics/collider.h"
#include "platform/physics/wheel_collider.h"

namespace cs {

/// A car's running gear. The car's origin is its centre of mass, midway between the axles.
struct ChassisData {
    float mass;                 ///< kg.
    Vec3 inertiaPerKg;          ///< m²: pitch, yaw and roll.
    float originHeight;         ///< Metres above the road, at rest.
    float track;                ///< Metres.
    float wheelbase;            ///< Metres.
    float wheelRadius;          ///< Metres.
    float suspensionTravel;     ///< Metres.
    float suspensionFrequency;  ///< Hz.
    float dampingRatio;
    FrictionCurve forward;
    FrictionCurve frontSideways;
    FrictionCurve rearSideways;
    DriftAssist driftAssist;
};

struct Chassis {
    Ref<RigidBody> body;
    Ref<Collider> hull;                        ///< On a child of the car.
    std::array<Ref<WheelCollider>, 4> wheels;  ///< Front left, front right, rear left, rear right.
};

/// Makes `car` a body on four wheels.
Chassis addChassis(Object& car, const ChassisData& data);

/// Where a car's origin is when it stands at `onGround`.
inline Pose standingAt(const Pose& onGround, const ChassisData& data) {
    return onGround * Pose{axis::up * data.originHeight};
}

}  // namespace cs
