#pragma once

#include <span>
#include <vector>

#include "platform/render/mesh.h"

namespace cs {

/// Assembles a low-poly mesh from faces and simple solids. Faces are flat unless they are given normals,
/// and are seen from the side where their corners run clockwise.
class MeshBuilder {
public:
    /// Everything added while this lives is moved, turned and scaled by it. A negative scale mirrors.
    class [[nodiscard]] Transformed {
    public:
        Transformed(MeshBuilder& builder, const Pose& pose, Vec3 scale = Vec3(1));
        Transformed(const Transformed&) = delete;
        ~Transformed();

    private:
        MeshBuilder& builder_;
        Mat4 outer_;
    };

    /// What is added from now on goes into the slot of `material`. Slots are numbered by first use.
    void use(const Material& material);

    void triangle(const Mesh::Vertex& a, const Mesh::Vertex& b, const Mesh::Vertex& c);
    void triangle(Vec3 a, Vec3 b, Vec3 c, Color color);
    void quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color);
    /// A convex polygon.
    void polygon(std::span<const Vec3> corners, Color color);

    void box(Vec3 centre, Vec3 size, Color color);
    /// A closed cylinder, or a cone if one radius is zero.
    void cylinder(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides, Color color);
    void ellipsoid(Vec3 centre, Vec3 radii, int sides, int rings, Color color);

    /// Adds a finished mesh, with its own materials.
    void append(const Mesh& mesh);

    /// Calls `add` twice: as it is, and mirrored in x.
    template <class Add>
    void mirrored(Add&& add) {
        add();
        const Transformed mirror(*this, {}, {-1, 1, 1});
        add();
    }

    bool empty() const { return vertices_.empty(); }
    Mesh build() const;

private:
    struct Slot {
        Material material;
        std::vector<std::uint32_t> indices;
    };

    void setTransform(const Mat4& transform);
    std::uint32_t addVertex(const Mesh::Vertex& vertex);
    void addFace(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    std::vector<Mesh::Vertex> vertices_;
    std::vector<Slot> slots_;
    std::size_t slot_ = 0;
    Mat4 transform_{1};
    glm::mat3 normalTransform_{1};
    bool insideOut_ = false;
};

}  // namespace cs
