/*
 * Works out what one wheel's tyre does to its body during a step. The constructor finds the
 * ground, applies the suspension's load and repeats the grip impulses kept from the previous step.
 * Each refine then solves those impulses anew against the body's current velocity, which other
 * tyres may have changed too, and finish turns the wheel. The wheel stores the total impulses, and
 * the body receives only their changes, so the two must stay in step.
 */
#include "platform/physics/tyre.h"

#include "platform/physics/collision_world.h"
#include "platform/physics/sanity.h"

namespace cs {

namespace {

constexpr float steepestGround = 0.5f;  // Cosine of the slope against the car's up. Steeper is a wall.
constexpr float leastLoad = 1;          // Newtons.
constexpr float stickingSpeed = 0.1f;   // m/s. Below it a tyre does not give.
constexpr float leastSlipSpeed = 1;     // m/s. Slip is measured against no less.
constexpr float leastSlip = 1e-4f;
constexpr float leastGrip = 1e-6f;
/// How much of the square of the sideways grip is lost when the forward grip is all in use.
constexpr float sharedGrip = 0.35f;
constexpr float highestTorque = 1e9f;  // Nm.
constexpr float fastestSpin = 1000;    // Radians per second.

// A collider carried by a body counts only if it is fixed, so other moving bodies do not hold a
// wheel up.
bool isGround(const Collider& collider) {
    return !collider.isTrigger && (collider.fixed || !collider.attachedBody());
}

// A NaN value comes out as -limit, because comparisons with NaN fail.
float limited(float value, float limit) {
    return std::max(-limit, std::min(value, limit));
}

}  // namespace

Tyre::Tyre(WheelCollider& wheel, RigidBody& body, Vec3 velocity, Vec3 angularVelocity, CollisionWorld& world,
           float seconds)
    : wheel_(wheel),
      body_(body),
      seconds_(seconds),
      drivenSpin_(wheel.spin_ +
                  sane(wheel.motorTorque, -highestTorque, highestTorque) * seconds / wheel.inertia),
      brakeImpulse_((sane(wheel.brakeTorque, 0, highestTorque) + wheel.rollingDrag) * seconds) {
    const Pose mount = wheel.object().pose();
    findGround(mount, world);
    if (grounded()) takeLoad(mount, velocity, angularVelocity);
    // Checked again, since takeLoad lets go of the ground if the load is too small.
    if (!grounded()) spinInTheAir();
}

void Tyre::findGround(const Pose& mount, CollisionWorld& world) {
    const float travel = wheel_.suspension.travel;
    const std::optional<RayHit> hit =
        world.raycast(mount.position, -mount.up(), travel + wheel_.radius, isGround);
    if (hit && glm::dot(hit->normal, mount.up()) > steepestGround) {
        wheel_.ground_ = GroundContact{hit->point, hit->normal};
        // With a radius of 0.35 and a hit at 0.5 m the drop is 0.15 m. A hit nearer than the
        // radius makes it negative, and the spring then pushes harder than at full compression.
        wheel_.drop_ = hit->distance - wheel_.radius;
    } else {
        wheel_.ground_.reset();
        wheel_.drop_ = travel;
    }
}

void Tyre::takeLoad(const Pose& mount, Vec3 velocity, Vec3 angularVelocity) {
    GroundContact& ground = *wheel_.ground_;
    const WheelCollider::Suspension& suspension = wheel_.suspension;
    const Vec3 arm = ground.point - body_.worldCentreOfMass();
    const Vec3 pointVelocity = velocity + glm::cross(angularVelocity, arm);
    const float rising = glm::dot(pointVelocity, ground.normal);

    ground.load = suspension.spring * (suspension.travel - wheel_.drop_) - suspension.damper * rising;
    // The suspension can push but not pull. Written as a negation, the test also rejects a NaN
    // load.
    if (!(ground.load >= leastLoad)) return wheel_.ground_.reset();
    loadImpulse_ = ground.load * seconds_;
    groundSpeed_ = glm::length(pointVelocity - ground.normal * rising);

    const glm::mat3 inverseInertia = body_.inverseInertia();
    const auto lineAlong = [&](Vec3 direction) {
        const Vec3 lever = glm::cross(arm, direction);
        const Vec3 turn = inverseInertia * lever;
        // The last value, the mobility, is the speed that the contact point gains along the line
        // per unit of impulse, from moving and turning together.
        return Line{direction, lever, turn, 1 / body_.mass + glm::dot(lever, turn)};
    };
    const float steer = radians(sane(wheel_.steerAngle, -90, 90));
    const Vec3 heading = mount.rotation * Vec3{std::sin(steer), 0, std::cos(steer)};
    // Both directions lie in the ground's plane, whatever its slope. On level ground with the
    // heading along z, sideways is x and forward is z.
    sideways_ = lineAlong(directionOf(glm::cross(ground.normal, heading)));
    forward_ = lineAlong(glm::cross(sideways_.direction, ground.normal));

    push(lineAlong(ground.normal), loadImpulse_);
    // Starting from the last step's impulses brings refine close to its answer early. They must
    // really be pushed, as refine subtracts their effect from the body's speed.
    push(forward_, wheel_.forwardImpulse_);
    push(sideways_, wheel_.sidewaysImpulse_);
}

void Tyre::spinInTheAir() {
    wheel_.spin_ = moveTowards(drivenSpin_, 0, std::abs(brakeImpulse_ / wheel_.inertia));
    // Otherwise the old grip would be pushed into the body again on landing.
    wheel_.forwardImpulse_ = wheel_.sidewaysImpulse_ = 0;
}

void Tyre::refine() {
    if (!grounded()) return;
    refineForward();
    refineSideways();
}

void Tyre::refineForward() {
    const FrictionCurve& curve = wheel_.forwardFriction;
    const float radius = wheel_.radius;
    const float inertia = wheel_.inertia;
    const float slip = std::abs(slipOf(wheel_.spin_ * radius - speedAlong(forward_)));
    const float yielding = forward_.mobility + give(curve, slip);
    // The speed that the contact point would have without this tyre's present forward impulse.
    const float unaidedSpeed = speedAlong(forward_) - forward_.mobility * wheel_.forwardImpulse_;

    // Suppose that the wheel is locked, and see whether the brake can hold that.
    float impulse = limited(-unaidedSpeed / yielding, loadImpulse_ * curve.lockedGrip());
    // The angular impulse that the brake must supply to keep the wheel at rest against the motor
    // and the ground.
    const float toHold = drivenSpin_ * inertia - impulse * radius;
    if (std::abs(toHold) <= brakeImpulse_) {
        wheel_.spin_ = 0;
    } else {
        const float brakedSpin = drivenSpin_ - std::copysign(brakeImpulse_, toHold) / inertia;
        // The brake is too weak to lock the wheel, so it acts in full and the wheel's spin becomes
        // a second unknown. The term radius² / inertia is how readily the tread's speed yields to
        // the impulse.
        impulse = limited((brakedSpin * radius - unaidedSpeed) / (yielding + radius * radius / inertia),
                          loadImpulse_ * curve.gripLimitAt(slip));
        wheel_.spin_ = brakedSpin - impulse * radius / inertia;
    }
    push(forward_, impulse - std::exchange(wheel_.forwardImpulse_, impulse));
    wheel_.ground_->forwardSlip = slipOf(wheel_.spin_ * radius - speedAlong(forward_));
}

void Tyre::refineSideways() {
    const FrictionCurve& curve = wheel_.sidewaysFriction;
    const float used =
        wheel_.forwardImpulse_ / (loadImpulse_ * std::max(wheel_.forwardFriction.peakGrip(), leastGrip));
    // Relies on refineForward having run first. With all the forward grip in use this is sqrt(1 -
    // 0.35), so about 0.81 of the sideways grip is left.
    const float left = std::sqrt(1 - sharedGrip * std::min(used * used, 1.0f));
    const float slip = std::min(std::abs(slipOf(speedAlong(sideways_))), 1.0f);
    const float unaidedSpeed = speedAlong(sideways_) - sideways_.mobility * wheel_.sidewaysImpulse_;

    const float impulse = limited(-unaidedSpeed / (sideways_.mobility + give(curve, slip) / left),
                                  loadImpulse_ * left * curve.gripLimitAt(slip));
    push(sideways_, impulse - std::exchange(wheel_.sidewaysImpulse_, impulse));
    wheel_.ground_->sidewaysSlip = slip;
}

void Tyre::finish() {
    // The sum is finite only if none of the three is NaN or infinite, so one test covers them all.
    if (!std::isfinite(wheel_.spin_ + wheel_.forwardImpulse_ + wheel_.sidewaysImpulse_))
        wheel_.stopSpinning();
    wheel_.spin_ = limited(wheel_.spin_, fastestSpin);
    wheel_.roll_ = wrapDegrees(wheel_.roll_ + degrees(wheel_.spin_ * seconds_));
}

float Tyre::speedAlong(const Line& line) const {
    return glm::dot(body_.velocity, line.direction) + glm::dot(body_.angularVelocity, line.lever);
}

void Tyre::push(const Line& line, float impulse) {
    body_.addImpulse(line.direction * impulse);
    body_.angularVelocity += line.turn * impulse;
}

// Sliding speed per unit of impulse, by which the tyre acts as a soft constraint. At 20.1 m/s, a
// slip of 0.1, a grip of 0.8 and a load impulse of 60 it is 20 * 0.1 / 48, about 0.04. Up to
// stickingSpeed it is zero, so the tyre holds rigidly within its grip limit.
float Tyre::give(const FrictionCurve& curve, float slip) const {
    slip = std::max(slip, leastSlip);
    return std::max(groundSpeed_ - stickingSpeed, 0.0f) * slip /
           (std::max(curve.gripAt(slip), leastGrip) * loadImpulse_);
}

float Tyre::slipOf(float slidingSpeed) const {
    return slidingSpeed / std::max(groundSpeed_, leastSlipSpeed);
}

}  // namespace cs
