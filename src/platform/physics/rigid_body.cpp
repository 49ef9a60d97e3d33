/*
 * Integrates a body's motion and turns forces and impulses into changes of velocity. Forces gather
 * until accelerate spends them once per step, whereas impulses change the velocities at once; move
 * then carries the pose along, perhaps several times per step. Velocity belongs to the centre of
 * mass but the pose to the object's origin, so the code converts between the two.
 */
#include "platform/physics/rigid_body.h"

#include "platform/engine.h"
#include "platform/physics/physics.h"
#include "platform/physics/sanity.h"
#include "platform/physics/wheel_collider.h"

namespace cs {

namespace {

constexpr float fastest = 150;      // m/s along each axis.
constexpr float fastestSpin = 20;   // Radians per second about each axis.
constexpr float lightest = 0.001f;  // kg, and m² of inertia per kg.
constexpr float heaviest = 1e6f;

}  // namespace

// A body that is not live is passed over, and the search goes on up through the parents.
Ref<RigidBody> RigidBody::carrying(const Object& object) {
    const Ref<RigidBody> own = object.get<RigidBody>();
    if (own && own->live()) return own;
    return object.parent() ? carrying(*object.parent()) : nullptr;
}

Vec3 RigidBody::velocityAt(Vec3 worldPoint) const {
    return velocity + glm::cross(angularVelocity, worldPoint - worldCentreOfMass());
}

// The inertia is diagonal in the object's axes, so this rotates into them, divides by each axis'
// inertia and rotates back. No component of the inertia may be zero.
glm::mat3 RigidBody::inverseInertia() const {
    const glm::mat3 axes = glm::mat3_cast(object().rotation());
    const Vec3 inertia = inertiaPerKg * mass;
    return glm::mat3(axes[0] / inertia.x, axes[1] / inertia.y, axes[2] / inertia.z) * glm::transpose(axes);
}

void RigidBody::addForceAt(Vec3 force, Vec3 worldPoint) {
    addForce(force);
    torque_ += glm::cross(worldPoint - worldCentreOfMass(), force);
}

void RigidBody::addImpulseAt(Vec3 impulse, Vec3 worldPoint) {
    addImpulse(impulse);
    angularVelocity += inverseInertia() * glm::cross(worldPoint - worldCentreOfMass(), impulse);
}

void RigidBody::placeAt(const Pose& pose) {
    object().teleport(pose);
    velocity = angularVelocity = {};
    // Without this a kinematic body would take the jump for movement and get a huge velocity from
    // it.
    lastPosition_.reset();
    object().forEachInTree([](Object& part) {
        if (const Ref<WheelCollider> wheel = part.get<WheelCollider>()) wheel->stopSpinning();
    });
}

void RigidBody::onEnable() {
    lastPosition_.reset();
    engine().physics().add(*this);
}

void RigidBody::onDisable() {
    engine().physics().remove(*this);
}

void RigidBody::accelerate(float seconds) {
    keepSane();
    const Vec3 position = object().position();
    if (kinematic) {
        // With no last position the velocity is zero. Otherwise a move of 0.1 m in 0.02 s gives 5
        // m/s.
        velocity = (position - lastPosition_.value_or(position)) / seconds;
        angularVelocity = {};
    } else {
        velocity += (Physics::gravity + force_ / mass) * seconds;
        // The clamp lets strong drag stop the body within a step but never reverse it.
        velocity *= clamp01(1 - drag * seconds);
        angularVelocity += inverseInertia() * torque_ * seconds;
        angularVelocity *= clamp01(1 - angularDrag * seconds);
    }
    lastPosition_ = position;
    force_ = torque_ = {};
}

void RigidBody::move(float seconds) {
    if (kinematic) return;
    const Pose from = object().pose();
    const Quat rotation =
        glm::normalize(from.rotation + Quat(0, angularVelocity * (seconds / 2)) * from.rotation);
    // The body turns about its centre of mass, so the origin must swing round it. With the centre
    // at (0, 0, 1), a quarter turn about y takes it to (1, 0, 0), and a swing of (-1, 0, 1) puts
    // it back in place.
    const Vec3 swing = from.rotation * centreOfMass - rotation * centreOfMass;
    object().setPose({from.position + velocity * seconds + swing, rotation});
}

void RigidBody::keepSane() {
    mass = sane(mass, lightest, heaviest);
    inertiaPerKg = sane(inertiaPerKg, lightest, heaviest);
    centreOfMass = sane(centreOfMass, -worldReach, worldReach);
    velocity = sane(velocity, -fastest, fastest);
    angularVelocity = sane(angularVelocity, -fastestSpin, fastestSpin);
    const Pose pose = object().pose();
    // Only a pose that had to be corrected is written back.
    if (sane(pose) != pose) object().teleport(sane(pose));
}

}  // namespace cs
