#pragma once

#include <span>

#include "platform/physics/wheel_collider.h"

namespace cs {

class CollisionWorld;

/// Gives `body` one step's worth of its wheels' suspension and grip, and of its drift assist. Its velocity
/// already holds this step's gravity and forces, so that the tyres can hold it still against them.
void solveWheels(RigidBody& body, Vec3 velocityBefore, std::span<WheelCollider* const> wheels,
                 CollisionWorld& world, float seconds);

}  // namespace cs
