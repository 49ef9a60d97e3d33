/*
 * Copies the triangles near a region out of a mesh's bounding box tree into a flat list, then
 * tests rays against that list instead of the tree. The constructor gathers the leaves once;
 * raycast filters them in list order by their boxes and hands the rest to Bullet's callback. Rays
 * are quantized by the tree that made the boxes, so the patch keeps a reference to it and the mesh
 * must outlive the patch.
 */
#include "platform/physics/mesh_patch.h"

#include <btBulletCollisionCommon.h>

namespace cs {

MeshPatch::MeshPatch(const CollisionMesh& mesh, const btVector3& low, const btVector3& high)
    : tree_(*static_cast<btBvhTriangleMeshShape&>(mesh.shape()).getOptimizedBvh()) {
    struct Gather : btNodeOverlapCallback {
        void processNode(int, int triangle) override { triangles.push_back(triangle); }
        std::vector<int> triangles;
    } gather;
    tree_.reportAabbOverlappingNodex(&gather, low, high);

    for (const int triangle : gather.triangles) {
        const btQuantizedBvhNode& node = mesh.leafOf(triangle);
        Leaf& leaf = leaves_.emplace_back();
        std::copy_n(node.m_quantizedAabbMin, 3, leaf.low.begin());
        std::copy_n(node.m_quantizedAabbMax, 3, leaf.high.begin());
        leaf.part = node.getPartId();
        leaf.triangle = triangle;
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const Vec3 point = mesh.vertices_[mesh.indices_[3 * static_cast<std::size_t>(triangle) + corner]];
            leaf.corners[corner] = btVector3(point.x, point.y, point.z);
        }
    }
}

void MeshPatch::raycast(const btVector3& from, const btVector3& to,
                        btTriangleRaycastCallback& callback) const {
    // As the tree's own search of a ray sets itself up.
    btVector3 inverse = to - from;
    // This holds the unit direction until the loop below turns it into reciprocals. A ray of (0,
    // -4, 0) has length 4, a middle reciprocal of -1, and BT_LARGE_FLOAT for the two zero
    // components.
    inverse.safeNormalize();
    const btScalar length = inverse.dot(to - from);
    for (int axis = 0; axis < 3; ++axis)
        inverse[axis] = inverse[axis] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / inverse[axis];
    const unsigned sign[3] = {inverse[0] < 0, inverse[1] < 0, inverse[2] < 0};
    btVector3 lowest = from;
    btVector3 highest = from;
    lowest.setMin(to);
    highest.setMax(to);
    unsigned short low[3];
    unsigned short high[3];
    // The low corner rounds down and the high one up, so that rounding only widens the ray's box.
    tree_.quantizeWithClamp(low, lowest, 0);
    tree_.quantizeWithClamp(high, highest, 1);

    // A leaf's box lies within those of the nodes above it, so whatever passes here passed there too.
    for (const Leaf& leaf : leaves_) {
        if (!testQuantizedAabbAgainstQuantizedAabb(low, high, leaf.low.data(), leaf.high.data())) continue;
        const btVector3 bounds[2] = {tree_.unQuantize(leaf.low.data()), tree_.unQuantize(leaf.high.data())};
        btScalar param = 1;
        if (!btRayAabb2(from, inverse, sign, bounds, param, 0, length)) continue;
        btVector3 corners[3] = {leaf.corners[0], leaf.corners[1], leaf.corners[2]};
        callback.processTriangle(corners, leaf.part, leaf.triangle);
    }
}

}  // namespace cs
