/*
 * Builds a chase's light bar, barrier and escape beacon from scratch on each call, with no state
 * kept between calls. buildLightBar and lightBarMaterials share one slot order, red lamp, red
 * halo, blue lamp, blue halo, so a new list of materials can change which half is lit without
 * building the mesh again. The beacon is two light walls in the additive glow material.
 */
#include "content/props/police.h"

#include "content/modelling/solids.h"

namespace cs {

namespace {

constexpr Color lampRed = Color::hex(0xff2030);
constexpr Color lampBlue = Color::hex(0x2a7bff);

constexpr Material glow{
    .shading = Material::Shading::Unlit, .blend = Material::Blend::Additive, .doubleSided = true};

Material tinted(Material material, Color tint) {
    material.tint = tint;
    return material;
}

/// An open cylinder of light that fades out towards its top.
void addLightWall(MeshBuilder& mesh, float radius, float height, int sides, Color color) {
    const auto corner = [&](int side, float y) -> Mesh::Vertex {
        const Vec2 at = around(360.0f * static_cast<float>(side) / static_cast<float>(sides)) * radius;
        // Black adds nothing under additive blending, so shading the top edge to 0 makes the wall
        // fade out.
        return {{at.x, y, at.y}, axis::up, y < height ? color : color.shaded(0)};
    };
    for (int side = 0; side < sides; ++side) {
        mesh.triangle(corner(side, 0), corner(side, height), corner(side + 1, 0));
        mesh.triangle(corner(side + 1, 0), corner(side, height), corner(side + 1, height));
    }
}

}  // namespace

List<Material> lightBarMaterials(bool red) {
    constexpr float unlit = 0.25f, halo = 0.3f;
    // The dark half's halo is shaded to black but keeps its slot, so the list has four entries
    // either way.
    return {tinted(finishes::lit, lampRed.shaded(red ? 1 : unlit)),
            tinted(glow, lampRed.shaded(red ? halo : 0)),
            tinted(finishes::lit, lampBlue.shaded(red ? unlit : 1)),
            tinted(glow, lampBlue.shaded(red ? 0 : halo))};
}

Mesh buildLightBar(const CarModel& model) {
    constexpr Vec3 lampSize{0.5f, 0.14f, 0.24f};
    // Roof points hold z in x and height in y. The roof must have at least one point.
    const Vec2 top = std::ranges::max(model.cabin.roof, {}, [](Vec2 point) { return point.y; });
    const List<Material> materials = lightBarMaterials(true);

    MeshBuilder mesh;
    int slot = 0;
    for (const float side : {-1.0f, 1.0f}) {
        // The centres lie at x = -0.27 and 0.27, which leaves 4 cm between lamps 0.5 wide.
        const Vec3 centre{side * lampSize.x * 0.54f, top.y + lampSize.y * 0.4f, top.x - lampSize.z};
        mesh.use(materials[slot++]);
        mesh.box(centre, lampSize, colors::white);
        mesh.use(materials[slot++]);
        mesh.ellipsoid(centre, {0.46f, 0.22f, 0.32f}, 8, 4, colors::white);
    }
    return mesh.build();
}

Mesh buildBarrier(Vec3 size) {
    constexpr int stripes = 5;
    const float foot = size.z / 2, crest = size.z / 6, width = size.x / stripes;
    MeshBuilder mesh;
    for (int stripe = 0; stripe < stripes; ++stripe) {
        // A barrier 5 m long gets stripes 1 m wide from -2.5 to 2.5, and the odd count makes both
        // ends red.
        const float from = width * static_cast<float>(stripe) - size.x / 2;
        addExtrusion(mesh, {{-crest, size.y}, {crest, size.y}, {foot, 0}, {-foot, 0}}, from, from + width,
                     Color::hex(stripe % 2 == 0 ? 0xe8362c : 0xf4f2ec));
    }
    return mesh.build();
}

Mesh buildEscapeBeacon(float radius, Color color) {
    MeshBuilder mesh;
    mesh.use(glow);
    addLightWall(mesh, radius, 2.4f, 32, color.shaded(0.7f));
    addLightWall(mesh, 0.9f, 70, 8, color.shaded(0.45f));
    return mesh.build();
}

}  // namespace cs
