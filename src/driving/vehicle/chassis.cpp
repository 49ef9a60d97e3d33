#include "driving/vehicle/chassis.h"

#include "platform/physics/physics.h"

namespace cs {

namespace {

constexpr float hullFriction = 0.1f;  // Low, so that the car slides along whatever it hits.

/// The hull's corners on the front right; the rest mirror them. It is widest level with the centre of mass,
/// so that a wall meets the bumpers first, and its ends are rounded, so that a wall turns it aside.
constexpr Vec3 hullCorners[] = {
    {0.75f, -0.2f, 1.6f},                                                 // The floor.
    {0.9f, -0.08f, 1.6f}, {0.78f, -0.08f, 1.98f}, {0.4f, -0.08f, 2.15f},  // The bumper, from below
    {0.9f, 0.12f, 1.6f},  {0.78f, 0.12f, 1.98f},  {0.4f, 0.12f, 2.15f},   // and from above.
    {0.6f, 0.85f, 0.8f},                                                  // The roof.
};

Collider& addHull(Object& car) {
    Collider::Hull shape;
    for (const Vec3 corner : hullCorners) {
        for (const Vec3 mirror : {Vec3{1, 1, 1}, Vec3{-1, 1, 1}, Vec3{1, 1, -1}, Vec3{-1, 1, -1}})
            shape.points.push_back(corner * mirror);
    }
    auto& hull = car.addChild("hull").add<Collider>(std::move(shape));
    hull.friction = hullFriction;
    return hull;
}

WheelCollider& addWheel(Object& car, const ChassisData& data, bool front, bool right) {
    const float cornerMass = data.mass / 4;
    const float omega = 2 * pi * data.suspensionFrequency;
    const float sag = -Physics::gravity.y / (omega * omega);
    const Vec3 mount{(right ? data.track : -data.track) / 2,
                     data.wheelRadius + data.suspensionTravel - sag - data.originHeight,
                     (front ? data.wheelbase : -data.wheelbase) / 2};

    auto& wheel = car.addChild("wheel collider", {mount}).add<WheelCollider>();
    wheel.radius = data.wheelRadius;
    wheel.suspension = {.travel = data.suspensionTravel,
                        .spring = cornerMass * omega * omega,
                        .damper = 2 * data.dampingRatio * cornerMass * omega};
    wheel.forwardFriction = data.forward;
    wheel.sidewaysFriction = front ? data.frontSideways : data.rearSideways;
    return wheel;
}

}  // namespace

Chassis addChassis(Object& car, const ChassisData& data) {
    auto& body = car.add<RigidBody>();
    body.mass = data.mass;
    body.inertiaPerKg = data.inertiaPerKg;
    body.staysLevel = true;
    body.driftAssist = data.driftAssist;

    Chassis chassis{body, addHull(car)};
    for (std::size_t i = 0; i < chassis.wheels.size(); ++i)
        chassis.wheels[i] = addWheel(car, data, i < 2, i % 2 == 1);
    return chassis;
}

}  // namespace cs
