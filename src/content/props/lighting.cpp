/*
 * Paints light as additive discs that fade from a bright centre to a clear rim, laid flat for a
 * pool and stood upright for a halo.
 */
#include "content/props/lighting.h"

#include "content/props/parts.h"

namespace cs {
namespace {

constexpr Material glow{
    .shading = Material::Shading::Unlit, .blend = Material::Blend::Additive, .doubleSided = true};

void addFadingDisc(MeshBuilder& mesh, const Pose& pose, float radius, int sides, Color light) {
    const MeshBuilder::Transformed placed(mesh, pose);
    const auto rim = [&](int side) {
        return Mesh::Vertex{compass(1.0f * side / sides) * radius, axis::up, light.withAlpha(0)};
    };
    mesh.use(glow);
    // Only the centre has any alpha; blending across each triangle makes the fade.
    for (int side = 0; side < sides; ++side) mesh.triangle({{}, axis::up, light}, rim(side), rim(side + 1));
    mesh.use({});
}

}  // namespace

void lightPool(MeshBuilder& mesh, Vec2 centre, float radius, Color light) {
    constexpr float lift = 0.14f;  ///< Metres: the land beside a road lies a little below it.
    addFadingDisc(mesh, {{centre.x, lift, centre.y}}, radius, 14, light);
}

void halo(MeshBuilder& mesh, Vec3 centre, float radius, Color light) {
    // Two upright discs cross at right angles, so one still shows when the other is seen edge-on.
    for (const float yaw : {0.0f, 90.0f}) addFadingDisc(mesh, {centre, euler(90, yaw, 0)}, radius, 8, light);
}

}  // namespace cs
