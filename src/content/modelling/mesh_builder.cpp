/*
 * Gathers vertices in one list and triangle indices in one list per material, which build joins
 * into the surfaces of a mesh. The solids are made of polygons, and everything ends in addVertex
 * and addFace. These apply the current transform and the current slot, so both must be set before
 * a shape is added.
 */
#include "content/modelling/mesh_builder.h"

#include <array>

#include <glm/matrix.hpp>

namespace cs {

MeshBuilder::Transformed::Transformed(MeshBuilder& builder, const Pose& pose, Vec3 scale)
    : builder_(builder), outer_(builder.transform_) {
    // The new pose works inside the outer one, so its points go through `pose` first. Nested
    // transforms must end in reverse order, as each puts back what it found.
    builder_.setTransform(outer_ * matrixOf(pose, scale));
}

MeshBuilder::Transformed::~Transformed() {
    builder_.setTransform(outer_);
}

void MeshBuilder::use(const Material& material) {
    // If the material is new, this is the index that the slot added next will get.
    slot_ = static_cast<std::size_t>(std::ranges::find(slots_, material, &Slot::material) - slots_.begin());
    if (slot_ == slots_.size()) slots_.push_back({material, {}});
}

void MeshBuilder::triangle(const Mesh::Vertex& a, const Mesh::Vertex& b, const Mesh::Vertex& c) {
    const std::uint32_t first = addVertex(a);
    addVertex(b);
    addVertex(c);
    addFace(first, first + 1, first + 2);
}

void MeshBuilder::triangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
    polygon(std::array{a, b, c}, color);
}

void MeshBuilder::quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
    polygon(std::array{a, b, c, d}, color);
}

// The cross products of the fan round corner 0 are summed, so the normal comes from the whole
// outline and a few coinciding corners do no harm.
void MeshBuilder::polygon(std::span<const Vec3> corners, Color color) {
    const auto areaOf = [&](std::size_t i) {
        return glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    };
    const auto isSliver = [](Vec3 area) { return glm::dot(area, area) < 1e-16f; };

    Vec3 area{};
    for (std::size_t i = 2; i < corners.size(); ++i) area += areaOf(i);
    // Normalising an area of zero would give an invalid normal. Fewer than three corners end here
    // too.
    if (isSliver(area)) return;

    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (const Vec3 corner : corners) addVertex({corner, glm::normalize(area), color});
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        // A quad with its last two corners in one place, as at the tip of a cone, keeps its first
        // triangle and loses the second.
        if (!isSliver(areaOf(i))) addFace(first, first + i - 1, first + i);
    }
}

void MeshBuilder::box(Vec3 centre, Vec3 size, Color color) {
    for (int facing = 0; facing < 3; ++facing) {
        for (const float side : {-1.0f, 1.0f}) {
            Vec3 out{}, u{}, v{};
            out[facing] = side * size[facing] / 2;
            // Only `u` changes sign with `side`, so the cross product of `u` and `v` points along
            // `out` on both faces and each is seen from outside.
            u[(facing + 1) % 3] = side * size[(facing + 1) % 3] / 2;
            v[(facing + 2) % 3] = size[(facing + 2) % 3] / 2;
            const Vec3 middle = centre + out;
            quad(middle - u - v, middle + u - v, middle + u + v, middle - u + v, color);
        }
    }
}

void MeshBuilder::cylinder(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides, Color color) {
    const Quat along = lookRotation(to - from);
    std::vector<Vec3> base, top;
    for (int side = 0; side < sides; ++side) {
        // The half step makes flat sides face the axes: four sides have their corners at 45, 135,
        // 225 and 315 degrees.
        const float angle = 2 * pi * (side + 0.5f) / sides;
        const Vec3 out = along * Vec3(std::cos(angle), std::sin(angle), 0);
        base.push_back(from + out * fromRadius);
        top.push_back(to + out * toRadius);
    }
    for (int side = 0; side < sides; ++side) {
        const int next = (side + 1) % sides;
        quad(base[side], base[next], top[next], top[side], color);
    }
    polygon(top, color);
    // The base has to face away from `to`, so its corners run the other way. A cap of radius zero
    // has no area, and polygon drops it.
    std::ranges::reverse(base);
    polygon(base, color);
}

void MeshBuilder::ellipsoid(Vec3 centre, Vec3 radii, int sides, int rings, Color color) {
    const auto point = [&](int side, int ring) {
        const float around = 2 * pi * side / sides;
        const float down = pi * ring / rings;
        // In floats the sine of pi is not quite zero. An exact zero makes the corners at a pole
        // coincide, so that polygon leaves out the empty half of each quad there.
        const float radius = ring % rings == 0 ? 0 : std::sin(down);
        return centre + radii * Vec3(radius * std::sin(around), std::cos(down), radius * std::cos(around));
    };
    for (int ring = 0; ring < rings; ++ring) {
        for (int side = 0; side < sides; ++side) {
            quad(point(side, ring), point(side, ring + 1), point(side + 1, ring + 1), point(side + 1, ring),
                 color);
        }
    }
}

void MeshBuilder::append(const Mesh& mesh) {
    // A copy, because use may add slots and so move the ones that are stored.
    const Material current = slots_.empty() ? Material{} : slots_[slot_].material;
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (const Mesh::Vertex& vertex : mesh.vertices) addVertex(vertex);
    for (const Mesh::Surface& surface : mesh.surfaces) {
        use(surface.material);
        for (std::uint32_t i = surface.firstIndex; i < surface.firstIndex + surface.indexCount; i += 3) {
            addFace(first + mesh.indices[i], first + mesh.indices[i + 1], first + mesh.indices[i + 2]);
        }
    }
    // In a builder that had no slots yet, this selects the default material, and may leave a slot
    // without faces.
    use(current);
}

Mesh MeshBuilder::build() const {
    Mesh mesh{.vertices = vertices_};
    for (const Mesh::Vertex& vertex : vertices_) mesh.bounds.include(vertex.position);
    for (const Slot& slot : slots_) {
        // An unused slot yields no surface, so the surfaces after it have lower numbers than their
        // slots.
        if (slot.indices.empty()) continue;
        mesh.surfaces.push_back({slot.material, static_cast<std::uint32_t>(mesh.indices.size()),
                                 static_cast<std::uint32_t>(slot.indices.size())});
        mesh.indices.insert(mesh.indices.end(), slot.indices.begin(), slot.indices.end());
    }
    return mesh;
}

void MeshBuilder::setTransform(const Mat4& transform) {
    transform_ = transform;
    // The inverse transpose keeps normals at right angles to their faces under uneven scaling. A
    // scale of zero along an axis has no inverse.
    normalTransform_ = glm::transpose(glm::inverse(glm::mat3(transform)));
    insideOut_ = glm::determinant(glm::mat3(transform)) < 0;
}

std::uint32_t MeshBuilder::addVertex(const Mesh::Vertex& vertex) {
    vertices_.push_back({Vec3(transform_ * Vec4(vertex.position, 1)),
                         directionOf(normalTransform_ * vertex.normal), vertex.color});
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

void MeshBuilder::addFace(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    if (slots_.empty()) use({});
    // Mirroring reverses the order in which corners are seen, and swapping two of them makes the
    // face clockwise again.
    if (insideOut_) std::swap(b, c);
    slots_[slot_].indices.insert(slots_[slot_].indices.end(), {a, b, c});
}

}  // namespace cs
