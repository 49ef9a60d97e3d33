#pragma once

#include <span>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/contact.h"

namespace cs {

/// Stops touching bodies from closing, and eases them apart. Private to the physics' sources.
class ContactSolver {
public:
    /// Changes the bodies' velocities and poses, and fills in each contact's impulse and impact speed.
    void solve(std::span<Contact> contacts, float seconds);

private:
    btSequentialImpulseConstraintSolver solver_;
};

}  // namespace cs
