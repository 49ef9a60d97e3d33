#pragma once

#include <array>
#include <vector>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/physics/collision_mesh.h"

class btQuantizedBvh;

namespace cs {

/// The triangles of a mesh whose boxes reach into a region, in the order in which a search of its tree meets
/// them. A ray within the region tests these alone, with Bullet's own tests, and meets the triangles that a
/// search of the whole tree would, in the same order. Private to the physics' sources.
class MeshPatch {
public:
    /// The region is in the mesh's own frame.
    MeshPatch(const CollisionMesh& mesh, const btVector3& low, const btVector3& high);

    void raycast(const btVector3& from, const btVector3& to, btTriangleRaycastCallback& callback) const;

private:
    struct Leaf {
        std::array<unsigned short, 3> low;  ///< The tree's own box of the triangle.
        std::array<unsigned short, 3> high;
        int part;
        int triangle;
        std::array<btVector3, 3> corners;
    };

    const btQuantizedBvh& tree_;
    std::vector<Leaf> leaves_;
};

}  // namespace cs
