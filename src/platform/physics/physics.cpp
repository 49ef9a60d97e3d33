/*
 * Advances the simulation by a fixed step and answers ray queries against the current poses. A
 * step first regroups wheels and colliders under their bodies, then applies forces and wheels once
 * per body, and finally alternates contact solving with movement over one or more slices. Bodies
 * and wheels are held as raw pointers, which must be removed before their owners go.
 */
#include "platform/physics/physics.h"

#include "platform/core/clock.h"
#include "platform/physics/collision_world.h"
#include "platform/physics/contact_events.h"
#include "platform/physics/contact_solver.h"
#include "platform/physics/wheel_collider.h"
#include "platform/physics/wheel_solver.h"

namespace cs {

namespace {

/// Metres that a body may move between two searches for contacts. It is well under half a car's height,
/// so a car is always pushed out of a wall or the ground on the side it came from.
constexpr float longestMove = 0.25f;

}  // namespace

Physics::Physics()
    : world_(std::make_unique<CollisionWorld>()),
      solver_(std::make_unique<ContactSolver>()),
      events_(std::make_unique<ContactEvents>()) {}

Physics::~Physics() = default;

std::optional<RayHit> Physics::raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers,
                                       Triggers triggers) {
    // Scripts may have moved objects since the last step, so the world catches up before the
    // search.
    world_->followObjects();
    return world_->raycast(origin, directionOf(direction), length, [&](const Collider& collider) {
        return layers.has(collider.object().layer) && (triggers == Triggers::Hit || !collider.isTrigger);
    });
}

void Physics::step() {
    constexpr float seconds = Clock::stepLength;
    regroup();
    world_->followObjects();

    for (RigidBody* body : bodies_) {
        // Taken before gravity and the forces go in, because the wheels are given both this and
        // the updated velocity.
        const Vec3 velocityBefore = body->velocity;
        body->accelerate(seconds);
        if (!body->wheels_.empty()) solveWheels(*body, velocityBefore, body->wheels_, *world_, seconds);
        body->keepSane();
    }

    const int slices = slicesNeeded(seconds);
    const float slice = seconds / static_cast<float>(slices);
    // Contacts are found and solved before each move, so a body's velocity is already corrected
    // when it is carried forward.
    for (int i = 0; i < slices; ++i) {
        if (i > 0) world_->followObjects();
        std::vector<Contact> contacts = world_->findContacts();
        solver_->solve(contacts, slice);
        events_->note(contacts);
        for (RigidBody* body : bodies_) body->move(slice);
    }
    events_->report();
}

// At 30 m/s a step of 0.02 s would cover 0.6 m, which gives 1 + 2 = 3 slices of 0.2 m. Kinematic
// bodies do not count, as move leaves them where they are.
int Physics::slicesNeeded(float seconds) const {
    float fastest = 0;
    for (const RigidBody* body : bodies_) {
        if (!body->kinematic) fastest = std::max(fastest, body->speed());
    }
    return 1 + static_cast<int>(fastest * seconds / longestMove);
}

void Physics::regroup() {
    if (std::exchange(grouped_, true)) return;
    world_->findBodies();
    for (RigidBody* body : bodies_) body->wheels_.clear();
    for (WheelCollider* wheel : wheels_) {
        if (const Ref<RigidBody> body = wheel->attachedBody()) body->wheels_.push_back(wheel);
    }
}

void Physics::add(RigidBody& body) {
    bodies_.push_back(&body);
    grouped_ = false;
}

void Physics::remove(RigidBody& body) {
    std::erase(bodies_, &body);
    grouped_ = false;
}

void Physics::add(Collider& collider) {
    world_->add(collider);
    grouped_ = false;
}

void Physics::remove(Collider& collider) {
    world_->remove(collider);
}

void Physics::add(WheelCollider& wheel) {
    wheels_.push_back(&wheel);
    grouped_ = false;
}

// The body's own list keeps this pointer until regroup clears it, which step does before it reads
// that list.
void Physics::remove(WheelCollider& wheel) {
    std::erase(wheels_, &wheel);
    grouped_ = false;
}

}  // namespace cs
