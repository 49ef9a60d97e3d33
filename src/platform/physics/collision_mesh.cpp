#include "platform/physics/collision_mesh.h"

#include <btBulletCollisionCommon.h>

#include "platform/physics/sanity.h"
#include "platform/scene/ref.h"

namespace cs {

struct CollisionMesh::Tree {
    Tree(std::vector<Vec3>& vertices, std::vector<std::uint32_t>& indices)
        : triangles(static_cast<int>(indices.size() / 3), reinterpret_cast<int*>(indices.data()),
                    3 * sizeof(std::uint32_t), static_cast<int>(vertices.size()), &vertices[0].x,
                    sizeof(Vec3)),
          shape(&triangles, /*useQuantizedAabbCompression=*/true) {}

    btTriangleIndexVertexArray triangles;
    btBvhTriangleMeshShape shape;
};

CollisionMesh::CollisionMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)) {
    const auto isSound = [&](std::uint32_t index) {
        return index < vertices_.size() &&
               vertices_[index] == sane(vertices_[index], -worldReach, worldReach);
    };
    if (indices_.size() < 3 || !std::ranges::all_of(indices_, isSound))
        throw SceneError("a collision mesh needs triangles whose corners exist and lie within the world");
    tree_ = std::make_unique<Tree>(vertices_, indices_);
}

CollisionMesh::CollisionMesh(CollisionMesh&&) noexcept = default;
CollisionMesh::~CollisionMesh() = default;

Vec3 CollisionMesh::normalOf(int triangle) const {
    const auto corner = [&](int i) {
        return vertices_[indices_[static_cast<std::size_t>(3 * triangle + i)]];
    };
    return directionOf(glm::cross(corner(1) - corner(0), corner(2) - corner(0)));
}

btCollisionShape& CollisionMesh::shape() const {
    return tree_->shape;
}

}  // namespace cs
