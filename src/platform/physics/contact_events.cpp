/*
 * Merges the contacts of a step into one touch per pair and compares these with the previous
 * step's to tell what began, went on or ended. `note` may run several times in a step; `report`
 * then closes it, sends the callbacks and makes the current touches the previous ones. Each touch
 * is told to both colliders' objects and to the bodies above them.
 */
#include "platform/physics/contact_events.h"

namespace cs {

void ContactEvents::note(std::span<const Contact> contacts) {
    for (const Contact& contact : contacts) {
        // Every contact needs at least one point here. The pair's first contact in the step
        // supplies the place and normal.
        const Touch first{contact.a.collider, contact.b.collider, contact.isTrigger(),
                          contact.points().front()};
        Touch& touch = current_.try_emplace(contact.key, first).first->second;
        // Impulses of 2 and 3 add up to 5, while of speeds 4 and 1 the 4 stays.
        touch.impulse += contact.impulse;
        touch.impactSpeed = std::max(touch.impactSpeed, contact.impactSpeed);
    }
}

void ContactEvents::report() {
    for (const auto& [key, touch] : previous_) {
        if (!current_.contains(key)) announce(touch, Phase::Exit);
    }
    for (const auto& [key, touch] : current_) {
        if (!previous_.contains(key)) {
            // A trigger has no stay callback, so nothing is sent while it remains occupied.
            announce(touch, Phase::Enter);
        } else if (!touch.isTrigger) {
            announce(touch, Phase::Stay);
        }
    }
    previous_ = std::exchange(current_, {});
}

void ContactEvents::announce(const Touch& touch, Phase phase) {
    if (!touch.a || !touch.b) return;
    const auto tell = [&](const Collider& own, Collider& other, Vec3 normal) {
        const Collision collision{other, touch.point.position, normal, touch.impulse, touch.impactSpeed};
        const auto call = [&](Component& listener) { deliver(listener, collision, touch.isTrigger, phase); };
        // Not `attachedBody`: a body that an earlier callback switched off is still told.
        const Ref<RigidBody> body = own.object().getInParents<RigidBody>();
        own.object().notify(call);
        // A body on the collider's own object was reached by the line above and must not hear
        // twice.
        if (body && &body->object() != &own.object()) body->object().notify(call);
    };
    tell(*touch.a, *touch.b, touch.point.normal);
    // The stored normal points from `b` to `a`, so it is reversed for the listeners of `b`.
    tell(*touch.b, *touch.a, -touch.point.normal);
}

void ContactEvents::deliver(Component& listener, const Collision& collision, bool isTrigger, Phase phase) {
    switch (phase) {
        case Phase::Enter:
            return isTrigger ? listener.onTriggerEnter(collision.other)
                             : listener.onCollisionEnter(collision);
        case Phase::Stay: return listener.onCollisionStay(collision);
        case Phase::Exit:
            return isTrigger ? listener.onTriggerExit(collision.other) : listener.onCollisionExit(collision);
    }
}

}  // namespace cs
