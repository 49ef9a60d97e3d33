#pragma once

#include <variant>
#include <vector>

#include "platform/core/assets.h"
#include "platform/physics/collision_mesh.h"
#include "platform/physics/rigid_body.h"

namespace cs {

/// A solid shape, or a trigger, on an object. It belongs to the nearest rigid body on or above that object.
/// Two colliders meet only if at least one of them has a body.
///
///     gate.add<Collider>(Collider::Box{{14, 6, 1}}, Vec3{0, 3, 0}).isTrigger = true;
class Collider : public Component {
public:
    struct Box {
        Vec3 size;
    };
    struct Sphere {
        float radius;
    };
    /// Upright. The height includes the caps.
    struct Capsule {
        float radius;
        float height;
    };
    /// The smallest convex shape round the points.
    struct Hull {
        std::vector<Vec3> points;
    };
    using Shape = std::variant<Box, Sphere, Capsule, Hull, Asset<CollisionMesh>>;

    /// All shapes but meshes take on the scale that the object has when they enter the simulation.
    explicit Collider(Shape shape, Vec3 centre = {});

    const Shape shape;
    const Vec3 centre;       ///< In the object's frame.
    bool isTrigger = false;  ///< Reports what enters and leaves it, and stops nothing.
    bool fixed = false;      ///< A promise that it never moves, so that it costs nothing per step.
    float friction = 0.6f;   ///< A contact has the lower friction of its two colliders,
    float bounce = 0;        ///< and the higher bounce, from 0 to 1.

    Ref<RigidBody> attachedBody() const { return RigidBody::carrying(object()); }

private:
    void onEnable() override;
    void onDisable() override;
};

/// Two solid colliders touching during one step, as one of them sees it.
struct Collision {
    Collider& other;
    Vec3 point{};
    Vec3 normal{};          ///< Points away from `other`.
    float impulse = 0;      ///< Newton seconds along the normal.
    float impactSpeed = 0;  ///< m/s at which the two were closing along the normal.
};

}  // namespace cs
