#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/assets.h"
#include "platform/core/math.h"

class btCollisionShape;
struct btQuantizedBvhNode;

namespace cs {

/// Triangles for ground and walls, with their search tree. Costly to make: share it as an `Asset`.
///
/// Both sides of a triangle are solid, and it pushes only along its normal, so seams catch nothing.
/// A wall is best a plain upright strip, taller than the cars, with no faces across it. Triangles
/// kilometres long make whatever rests on them tremble.
class CollisionMesh {
public:
    /// Three indices to a triangle. Throws a `SceneError` for a bad index or vertex, or for no triangles.
    CollisionMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices);
    CollisionMesh(CollisionMesh&&) noexcept;
    ~CollisionMesh();

    /// The mesh in square pieces of `cellSize` metres across the ground, each triangle in the one where its
    /// middle lies, so that a wheel's ray or a passing car searches only the pieces near it.
    static std::vector<Asset<CollisionMesh>> inPieces(const std::vector<Vec3>& vertices,
                                                      const std::vector<std::uint32_t>& indices,
                                                      float cellSize);

    Vec3 normalOf(int triangle) const;

private:
    friend class CollisionWorld;
    friend class MeshPatch;
    struct Tree;

    btCollisionShape& shape() const;
    /// The leaf of the search tree that holds the triangle.
    const btQuantizedBvhNode& leafOf(int triangle) const;

    std::vector<Vec3> vertices_;
    std::vector<std::uint32_t> indices_;
    std::unique_ptr<Tree> tree_;
};

}  // namespace cs
