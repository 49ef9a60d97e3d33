/*
 * Checks a list of triangles, builds Bullet's search tree over them, and can cut a large list into
 * pieces by ground cell. The constructor validates before it builds the tree, since the tree reads
 * the vertices through the indices. The tree points into the mesh's own vectors, so these must not
 * change once it is made. `inPieces` renumbers the corners for each piece and sends every piece
 * through the same constructor.
 */
#include "platform/physics/collision_mesh.h"

#include <map>

#include <btBulletCollisionCommon.h>

#include "platform/physics/sanity.h"
#include "platform/scene/ref.h"

namespace cs {

struct CollisionMesh::Tree {
    Tree(std::vector<Vec3>& vertices, std::vector<std::uint32_t>& indices)
        : triangles(static_cast<int>(indices.size() / 3), reinterpret_cast<int*>(indices.data()),
                    3 * sizeof(std::uint32_t), static_cast<int>(vertices.size()), &vertices[0].x,
                    sizeof(Vec3)),
          shape(&triangles, /*useQuantizedAabbCompression=*/true),
          leaves(indices.size() / 3) {
        // Backwards, so that a spare node at the end of the array never stands for a triangle.
        const auto& nodes = shape.getOptimizedBvh()->getQuantizedNodeArray();
        // Where two nodes name the same triangle, the one with the lower index is written last and
        // stays.
        for (int i = nodes.size() - 1; i >= 0; --i) {
            if (nodes[i].isLeafNode())
                leaves[static_cast<std::size_t>(nodes[i].getTriangleIndex())] = &nodes[i];
        }
    }

    // Declared before `shape`, which is built from its address and reads the triangles through it.
    btTriangleIndexVertexArray triangles;
    btBvhTriangleMeshShape shape;
    // They point into the node array of `shape`, so a tree must stay where it was made.
    std::vector<const btQuantizedBvhNode*> leaves;  ///< Of each triangle.
};

CollisionMesh::CollisionMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)) {
    // The index is tested before it is used. A vertex with a NaN fails too, since NaN equals
    // nothing.
    const auto isSound = [&](std::uint32_t index) {
        return index < vertices_.size() &&
               vertices_[index] == sane(vertices_[index], -worldReach, worldReach);
    };
    if (indices_.size() < 3 || !std::ranges::all_of(indices_, isSound))
        throw SceneError("a collision mesh needs triangles whose corners exist and lie within the world");
    tree_ = std::make_unique<Tree>(vertices_, indices_);
}

std::vector<Asset<CollisionMesh>> CollisionMesh::inPieces(const std::vector<Vec3>& vertices,
                                                          const std::vector<std::uint32_t>& indices,
                                                          float cellSize) {
    struct Piece {
        std::vector<Vec3> vertices;
        std::vector<std::uint32_t> indices;
        std::map<std::uint32_t, std::uint32_t> renumbered;
    };
    cellSize = sane(cellSize, 1, worldReach);
    std::map<std::pair<long, long>, Piece> pieces;
    // Indices left over at the end are dropped: of seven, the triangles at 0 and 3 are used.
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        Vec3 middle(0);
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const std::uint32_t index = indices[first + corner];
            if (index >= vertices.size())
                throw SceneError("a collision mesh has a corner that does not exist");
            middle += sane(vertices[index], -worldReach, worldReach) / 3.0f;
        }
        // Rounding down keeps the cells on both sides of zero apart: with cells of 10 m, a middle
        // at x = -3 falls in cell -1 and one at 3 in cell 0.
        Piece& piece = pieces[{std::lround(std::floor(middle.x / cellSize)),
                               std::lround(std::floor(middle.z / cellSize))}];
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const std::uint32_t index = indices[first + corner];
            // Corners shared within a piece stay shared: triangles 7 8 9 and 9 8 4 become 0 1 2
            // and 2 1 3.
            const auto [found, isNew] =
                piece.renumbered.try_emplace(index, static_cast<std::uint32_t>(piece.vertices.size()));
            // Copied as it was given, so the constructor still refuses a vertex that `sane` would
            // alter.
            if (isNew) piece.vertices.push_back(vertices[index]);
            piece.indices.push_back(found->second);
        }
    }
    std::vector<Asset<CollisionMesh>> made;
    made.reserve(pieces.size());
    for (auto& [cell, piece] : pieces)
        made.push_back(makeAsset(CollisionMesh(std::move(piece.vertices), std::move(piece.indices))));
    return made;
}

// A moved vector keeps its buffer, so the tree's pointers stay good.
CollisionMesh::CollisionMesh(CollisionMesh&&) noexcept = default;
CollisionMesh::~CollisionMesh() = default;

// In the mesh's frame, by the order of the corners: (0,0,0), (0,0,1), (1,0,0) gives (0,1,0).
Vec3 CollisionMesh::normalOf(int triangle) const {
    const auto corner = [&](std::size_t i) { return vertices_[indices_[3 * std::size_t(triangle) + i]]; };
    return directionOf(glm::cross(corner(1) - corner(0), corner(2) - corner(0)));
}

btCollisionShape& CollisionMesh::shape() const {
    return tree_->shape;
}

const btQuantizedBvhNode& CollisionMesh::leafOf(int triangle) const {
    return *tree_->leaves[static_cast<std::size_t>(triangle)];
}

}  // namespace cs
