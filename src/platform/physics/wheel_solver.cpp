#include "platform/physics/wheel_solver.h"

#include "platform/physics/tyre.h"

namespace cs {

namespace {

constexpr int passes = 6;

constexpr float assistFrom = 3;    // m/s.
constexpr float assistFullAt = 8;  // m/s.

/// How a body moves over the ground.
struct Slide {
    Vec3 up;
    Vec3 path;    ///< A unit vector.
    float speed;  ///< m/s.
    float angle;  ///< Degrees from the nose to the path; positive to the right.
};

Slide slideOf(const Pose& pose, Vec3 velocity) {
    const Vec3 travel = velocity - pose.up() * glm::dot(velocity, pose.up());
    return {pose.up(), directionOf(travel), glm::length(travel),
            yawOf(glm::conjugate(pose.rotation) * travel)};
}

/// The yaw acceleration, in radians per second squared, that keeps a drift from becoming a spin.
float steadyingYaw(const RigidBody& body, const Slide& slide, Vec3 acceleration) {
    constexpr float pullPerRadian = 30;  // 1/s².
    constexpr float lostFrom = 90;       // Degrees. A car that is already going backwards is left alone.
    constexpr float lostAt = 120;

    const float pathRate = glm::dot(glm::cross(slide.path, acceleration), slide.up) / slide.speed;
    const float swing = glm::dot(body.angularVelocity, slide.up) - pathRate;
    const float angle = std::abs(slide.angle);
    const float excess =
        std::max(angle - body.driftAssist.widestSlide, 0.0f) * fraction(lostAt, lostFrom, angle);
    return std::copysign(radians(excess), slide.angle) * pullPerRadian -
           swing * body.driftAssist.slideDamping;
}

/// The impulse along the path that keeps a drift from dying at a crawl. Plain cornering gets part of it:
/// on/off keys always steer at full lock, which would otherwise drag the car down to 25 km/h.
float dragRelief(const RigidBody& body, const Slide& slide, std::span<const Tyre> tyres) {
    constexpr float corneringShare = 0.5f;
    constexpr float fullAt = 17;     // Degrees of slip.
    constexpr float spinsFrom = 60;  // Degrees. A spin gets none.
    constexpr float spunAt = 90;
    constexpr float fadesFrom = 25;  // m/s.
    constexpr float endsAt = 40;

    float scrubbed = 0;
    for (const Tyre& tyre : tyres) scrubbed -= glm::dot(tyre.sidewaysImpulse(), slide.path);
    const float angle = std::abs(slide.angle);
    const float share = std::clamp(angle / fullAt, corneringShare, 1.0f) *
                        fraction(spunAt, spinsFrom, angle) * fraction(endsAt, fadesFrom, slide.speed);
    return std::max(scrubbed, 0.0f) * body.driftAssist.dragRelief * share;
}

void assistDrift(RigidBody& body, Vec3 velocityBefore, std::span<const Tyre> tyres, float seconds) {
    const Slide slide = slideOf(body.object().pose(), velocityBefore);
    const float strength = fraction(assistFrom, assistFullAt, slide.speed);
    if (!(strength > 0) || std::ranges::none_of(tyres, &Tyre::grounded)) return;

    const Vec3 acceleration = (body.velocity - velocityBefore) / seconds;
    body.angularVelocity += slide.up * (steadyingYaw(body, slide, acceleration) * strength * seconds);
    body.addImpulse(slide.path * (dragRelief(body, slide, tyres) * strength));
}

}  // namespace

void solveWheels(RigidBody& body, Vec3 velocityBefore, std::span<WheelCollider* const> wheels,
                 CollisionWorld& world, float seconds) {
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
