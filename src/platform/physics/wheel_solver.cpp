#include "platform/physics/wheel_solver.h"

#include "platform/physics/tyre.h"

namespace cs {

namespace {

constexpr int passes = 6;

// Where the assists fade in and out.
constexpr float assistFrom = 3, assistFullAt = 8;                // m/s.
constexpr float reliefFadesFrom = 25, reliefEndsAt = 40;         // m/s.
constexpr float reliefFromSlip = 0.1f, reliefFullAtSlip = 0.3f;  // Sine of the body's slip angle.
constexpr float reliefFadesFromAhead = 0.5f;                     // Its cosine: a spin gets no relief.

/// Without the damping a drifting car spins, and without the relief its drift dies at a crawl.
void assistDrift(RigidBody& body, Vec3 velocityBefore, std::span<const Tyre> tyres, float seconds) {
    const Pose pose = body.object().pose();
    const Vec3 up = pose.up();
    const Vec3 travel = velocityBefore - up * glm::dot(velocityBefore, up);
    const float speed = glm::length(travel);
    if (speed <= assistFrom || std::ranges::none_of(tyres, &Tyre::grounded)) return;
    const Vec3 path = travel / speed;
    const float strength = fraction(assistFrom, assistFullAt, speed);

    const float pathRate = glm::dot(glm::cross(path, body.velocity - velocityBefore), up) / (speed * seconds);
    const float swing = glm::dot(body.angularVelocity, up) - pathRate;
    body.angularVelocity -= up * (swing * body.driftAssist.slideDamping * strength * seconds);

    float scrubbed = 0;
    for (const Tyre& tyre : tyres) scrubbed -= glm::dot(tyre.sidewaysImpulse(), path);
    const float relief = body.driftAssist.dragRelief * strength *
                         fraction(reliefEndsAt, reliefFadesFrom, speed) *
                         fraction(reliefFromSlip, reliefFullAtSlip, std::abs(glm::dot(path, pose.right()))) *
                         fraction(0, reliefFadesFromAhead, glm::dot(path, pose.forward()));
    body.addImpulse(path * (std::max(scrubbed, 0.0f) * relief));
}

}  // namespace

void solveWheels(RigidBody& body, Vec3 velocityBefore, std::span<WheelCollider* const> wheels,
                 const CollisionWorld& world, float seconds) {
    const Vec3 angularVelocityBefore = body.angularVelocity;
    std::vector<Tyre> tyres;
    tyres.reserve(wheels.size());
    for (WheelCollider* wheel : wheels)
        tyres.emplace_back(*wheel, body, velocityBefore, angularVelocityBefore, world, seconds);

    for (int pass = 0; pass < passes; ++pass) {
        for (Tyre& tyre : tyres) tyre.refine();
    }
    for (Tyre& tyre : tyres) tyre.finish();
    assistDrift(body, velocityBefore, tyres, seconds);
}

}  // namespace cs
