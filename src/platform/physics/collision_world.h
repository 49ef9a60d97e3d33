#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "platform/physics/contact.h"
#include "platform/physics/mesh_patch.h"
#include "platform/physics/physics.h"

namespace cs {

/// The live colliders as Bullet sees them: finds contacts and casts rays. Private to the physics' sources.
class CollisionWorld {
public:
    using Filter = std::function<bool(const Collider&)>;

    CollisionWorld();
    ~CollisionWorld();

    /// The collider enters at the next `followObjects`, so whoever attached it can still set its fields.
    void add(Collider& collider);
    void remove(Collider& collider);
    /// Looks up which body each collider belongs to.
    void findBodies();
    /// Moves the colliders to where their objects are now.
    void followObjects();

    /// In the order of their keys.
    std::vector<Contact> findContacts();
    /// `direction` is a unit vector.
    std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float length, const Filter& accepts);

private:
    struct Proxy;
    struct Dispatcher;
    struct NearestAccepted;
    /// One of the fixed colliders whose boxes reach into a square column of the world. A short ray looks at
    /// those of its column, in the order of their numbers, and at whatever moves, rather than search the
    /// broadphase's trees and the meshes' own; the ground is always near.
    struct InColumn {
        Proxy* proxy;
        std::optional<MeshPatch> patch;  ///< A mesh's triangles within the column.
    };
    using Column = std::vector<InColumn>;

    void enter(Proxy& proxy);
    /// The column that holds the whole of the ray, if one does.
    const Column* columnHolding(const btVector3& lowest, const btVector3& highest);
    /// Adds the contacts between triggers and convex shapes, which Bullet is not asked for.
    void addOverlaps(std::vector<Contact>& contacts);
    static Contact contactOf(const btPersistentManifold& manifold);

    btDefaultCollisionConfiguration configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    btDbvtBroadphase broadphase_;
    std::unordered_map<const Collider*, std::unique_ptr<Proxy>> proxies_;
    btCollisionWorld world_;
    std::vector<Proxy*> arriving_;
    std::vector<Proxy*> movable_;
    std::uint64_t added_ = 0;
    std::unordered_map<std::uint64_t, Column> columns_;  ///< Made as rays ask for them.
};

}  // namespace cs
