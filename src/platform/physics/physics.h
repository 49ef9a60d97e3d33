#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace cs {

class CollisionWorld;
class ContactEvents;
class ContactSolver;
class WheelCollider;

struct RayHit {
    Ref<Collider> collider;
    Vec3 point{};
    Vec3 normal{};
    float distance = 0;
};

enum class Triggers { Ignore, Hit };

/// Moves the rigid bodies and reports what touches what. The objects' own poses are the only ones there
/// are, so a script moves a body or a collider by moving its object.
class Physics {
public:
    static constexpr Vec3 gravity{0, -9.81f, 0};  ///< m/s².

    Physics();
    ~Physics();

    /// The first collider on `layers` within `length` metres. A ray does not hit a shape it starts in.
    std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float length,
                                  LayerMask layers = LayerMask::all(), Triggers triggers = Triggers::Ignore);

    /// Simulates one step, then reports its trigger and collision events.
    void step();

private:
    friend class Collider;
    friend class RigidBody;
    friend class WheelCollider;

    void add(RigidBody& body);
    void remove(RigidBody& body);
    void add(Collider& collider);
    void remove(Collider& collider);
    void add(WheelCollider& wheel);
    void remove(WheelCollider& wheel);

    /// Gives each collider and wheel to its body, if any of them came or went.
    void regroup();
    int slicesNeeded(float seconds) const;

    std::unique_ptr<CollisionWorld> world_;
    std::unique_ptr<ContactSolver> solver_;
    std::unique_ptr<ContactEvents> events_;
    std::vector<RigidBody*> bodies_;
    std::vector<WheelCollider*> wheels_;
    bool grouped_ = true;
};

}  // namespace cs
