/*
 * Models what free roam scatters about: coins, light beacons, sweets, clouds, a guide, boulders
 * and tumbleweeds. Each builder fills its own MeshBuilder with simple solids or hand-placed
 * triangles and returns the finished mesh, so calls share no state and can come in any order.
 * Coins and sweets use the glossy material, beacons the additive one. Clouds alone draw random
 * numbers; the other shapes follow from their arguments.
 */
#include "content/props/roaming.h"

#include "content/props/parts.h"

namespace cs {

namespace {

constexpr Color gold = Color::hex(0xffc22e);
constexpr Color paleGold = Color::hex(0xfff0a8);
constexpr Color skin = Color::hex(0xe0ac84);
constexpr Color denim = Color::hex(0x2f4a78);
constexpr Color vest = Color::hex(0xd8f21c);
constexpr Color boots = Color::hex(0x3a2c22);
constexpr Color twigs = Color::hex(0xb59a68);

constexpr Material shine{.shading = Material::Shading::Glossy, .gloss = 0.85f};
constexpr Material light{
    .shading = Material::Shading::Unlit, .blend = Material::Blend::Additive, .doubleSided = true};

}  // namespace

Mesh buildCoin() {
    constexpr float radius = 0.7f, rim = 0.12f, face = 0.08f;
    constexpr int sides = 18;
    MeshBuilder mesh;
    mesh.use(shine);
    mesh.cylinder({0, 0, -rim}, {0, 0, rim}, radius, radius, sides, gold);
    // A raised star on either face.
    for (const float side : {-1.0f, 1.0f}) {
        // The star stands 0.08 m off the coin's face, at z = 0.2 against 0.12, so the two surfaces
        // do not flicker through each other.
        const float z = side * (rim + face);
        for (int point = 0; point < 5; ++point) {
            const auto at = [&](float turns, float reach) {
                return Vec3{std::sin(2 * pi * turns) * reach, std::cos(2 * pi * turns) * reach, z};
            };
            // A point has its valleys a tenth of a turn to either side. Point 0 has its right
            // valley at 0.1 turns and point 1 its left one at 0.2 - 0.1, so neighbours meet
            // without a gap.
            const float turns = point / 5.0f;
            const Vec3 tip = at(turns, 0.45f), left = at(turns - 0.1f, 0.18f),
                       right = at(turns + 0.1f, 0.18f);
            const Vec3 middle{0, 0, z};
            // Seen from behind, left and right change places, so the back star lists its corners
            // in the other order to keep the same winding from outside.
            side > 0 ? mesh.triangle(middle, left, tip, paleGold)
                     : mesh.triangle(middle, tip, left, paleGold);
            side > 0 ? mesh.triangle(middle, tip, right, paleGold)
                     : mesh.triangle(middle, right, tip, paleGold);
        }
    }
    return mesh.build();
}

Mesh buildCoinBeacon() {
    return buildBeacon(gold);
}

Mesh buildBeacon(Color color) {
    constexpr int sides = 8;
    constexpr float radius = 0.4f, height = 7;
    MeshBuilder mesh;
    mesh.use(light);
    const auto corner = [&](int side, float y) -> Mesh::Vertex {
        const Vec3 out = compass(static_cast<float>(side) / sides) * radius;
        // The foot glows at 0.16 of the colour and the top is black, which adds no light, so the
        // column fades with height.
        return {out + axis::up * y, axis::up, y > 0 ? color.shaded(0) : color.shaded(0.16f)};
    };
    for (int side = 0; side < sides; ++side) {
        mesh.triangle(corner(side, 0), corner(side, height), corner(side + 1, 0));
        mesh.triangle(corner(side + 1, 0), corner(side, height), corner(side + 1, height));
    }
    return mesh.build();
}

Mesh buildCandy(Color wrapper, Color stripe) {
    // Metres.
    constexpr float length = 0.8f, girth = 0.62f, twist = 0.16f, flare = 1.35f, band = 0.32f,
                    bandWidth = 0.08f;
    MeshBuilder mesh;
    mesh.use(shine);
    mesh.ellipsoid({}, {length, girth, girth}, 12, 8, wrapper);
    // Two bands round the sweet, and the wrapper twisted shut and flared at either end.
    for (const float side : {-1.0f, 1.0f}) {
        const float at = side * band;
        // The band's radius of 0.589 just clears the sweet, whose own radius is about 0.568 at x =
        // 0.32. A slimmer band would sink out of sight.
        mesh.cylinder({at - bandWidth, 0, 0}, {at + bandWidth, 0, 0}, girth * 0.95f, girth * 0.95f, 12,
                      stripe);
        // The twist starts at x = 0.72, inside the sweet's tip at 0.8, so no gap shows where the
        // wrapper leaves it.
        mesh.cylinder({side * (length - 0.08f), 0, 0}, {side * (length + 0.12f), 0, 0}, twist * 1.6f, twist,
                      6, wrapper);
        mesh.cylinder({side * (length + 0.12f), 0, 0}, {side * flare, 0, 0}, twist, girth * 0.8f, 6, wrapper);
    }
    return mesh.build();
}

/// A round puff, lit by nothing but its colours: `top` above and `underside` below, as the sky's clouds are.
void addPuff(MeshBuilder& mesh, Vec3 centre, Vec3 radii, Color top, Color underside) {
    constexpr int sides = 8, rings = 5;
    const auto vertex = [&](int side, int ring) -> Mesh::Vertex {
        const float around = 2 * pi * side / sides, down = pi * ring / rings;
        const Vec3 normal{std::sin(down) * std::sin(around), std::cos(down),
                          std::sin(down) * std::cos(around)};
        // The colour follows the normal's height, from the underside's at -0.6 to the top's at
        // 0.5. Rings 2 and 3, at 0.31 and -0.31, come out about 0.92 and 0.17 of the way to the
        // top colour.
        return {centre + radii * normal, normal, blend(underside, top, smoothstep(-0.6f, 0.5f, normal.y))};
    };
    for (int ring = 0; ring < rings; ++ring) {
        for (int side = 0; side < sides; ++side) {
            const Mesh::Vertex a = vertex(side, ring), b = vertex(side, ring + 1),
                               c = vertex(side + 1, ring + 1), d = vertex(side + 1, ring);
            // The corners of ring 0 all fall on the top pole, so a and d coincide and this
            // triangle would have no area. The next one is left out at the bottom pole, where b
            // and c coincide.
            if (ring > 0) mesh.triangle(a, c, d);
            if (ring + 1 < rings) mesh.triangle(a, b, c);
        }
    }
}

// A storm differs from a heap in its colours alone. `random` is taken by value, so the same state
// gives the same cloud.
Mesh buildCloud(CloudKind kind, Random random) {
    const bool storm = kind == CloudKind::Storm;
    const Color top = storm ? Color::hex(0x9aa2b2) : colors::white;
    const Color underside = storm ? Color::hex(0x4c5262) : Color::hex(0xcfdcef);
    const Vec3 extent = kind == CloudKind::Bank ? Vec3{48, 10, 22} : Vec3{30, 14, 24};
    const int puffs = kind == CloudKind::Bank ? 7 : 5;

    MeshBuilder mesh;
    mesh.use({.shading = Material::Shading::Unlit});
    // Built level, then stood on its back, so that the turn it is given lays it level again.
    const MeshBuilder::Transformed upright(mesh, {{}, euler(90, 0, 0)});
    for (int puff = 0; puff < puffs; ++puff) {
        const float share = (puff + 0.5f) / puffs;
        // Makes the middle puff the largest: five puffs have shares of 0.1, 0.3, 0.5, 0.7 and 0.9,
        // and so swells of 0.6, 0.8, 1, 0.8 and 0.6.
        const float swell = 1 - std::abs(share - 0.5f);
        const Vec3 centre{(share - 0.5f) * extent.x * 0.8f, random.range(0, 0.25f) * extent.y * swell,
                          random.range(-0.2f, 0.2f) * extent.z};
        // A heap's puffs stand 4.8 m apart along x while their radii there run from 3.7 m to 8.6
        // m, so neighbours merge into one cloud.
        const Vec3 radii =
            Vec3{extent.x / puffs * 1.2f, extent.y / 2, extent.z / 3} * swell * random.range(0.85f, 1.2f);
        addPuff(mesh, centre, radii, top, underside);
    }
    return mesh.build();
}

Mesh buildGuide(Color shirt) {
    MeshBuilder mesh;
    lathe(mesh, 6,
          {{0.12f, 0, boots},
           {0.13f, 0.12f, denim},
           {0.2f, 0.5f, denim},
           {0.24f, 0.92f, shirt},
           {0.29f, 1.1f, vest},
           {0.3f, 1.42f, vest},
           {0, 1.5f}});
    // The neck starts at 1.45 m, below the body's closed top at 1.5 m, so the two shapes join
    // without a gap.
    lathe(mesh, 7, {{0.08f, 1.45f, skin}, {0.16f, 1.56f, skin}, {0.15f, 1.72f, skin}, {0, 1.82f, skin}});
    // A cap with its peak to the front, and a face under it.
    lathe(mesh, 7, {{0.165f, 1.72f, shirt}, {0.15f, 1.8f, shirt}, {0, 1.86f}});
    mesh.box({0, 1.73f, 0.2f}, {0.26f, 0.03f, 0.16f}, shirt.shaded(0.8f));
    mesh.mirrored([&] { mesh.box({0.055f, 1.64f, 0.15f}, Vec3(0.035f), paints::charcoal); });
    mesh.box({0, 1.575f, 0.155f}, {0.08f, 0.02f, 0.02f}, skin.shaded(0.7f));
    // One hand on the hip, the other waving.
    tube(mesh, {-0.26f, 1.36f, 0}, {-0.36f, 1.05f, 0.05f}, 0.075f, 0.06f, 4, shirt);
    tube(mesh, {-0.36f, 1.05f, 0.05f}, {-0.22f, 0.92f, 0.08f}, 0.06f, 0.05f, 4, skin);
    tube(mesh, {0.26f, 1.38f, 0}, {0.45f, 1.66f, 0.05f}, 0.075f, 0.06f, 4, shirt);
    tube(mesh, {0.45f, 1.66f, 0.05f}, {0.5f, 2.0f, 0.1f}, 0.06f, 0.05f, 4, skin);
    return mesh.build();
}

Mesh buildBoulder(float radius, Color color) {
    MeshBuilder mesh;
    mesh.ellipsoid({}, {radius, radius * 0.92f, radius * 0.97f}, 9, 6, color);
    // The knobs sit about 0.8 radii out and are 0.45 radii in size, so they bulge roughly a
    // quarter of a radius past the main body.
    for (const Vec3 knob : {Vec3{0.55f, 0.5f, 0.3f}, Vec3{-0.4f, -0.55f, 0.5f}, Vec3{0.1f, 0.2f, -0.8f}})
        mesh.ellipsoid(knob * radius, Vec3(radius * 0.45f), 6, 4, color.shaded(0.9f));
    return mesh.build();
}

Mesh buildTumbleweed(float radius) {
    constexpr int hoops = 5, pieces = 7;
    MeshBuilder mesh;
    for (int hoop = 0; hoop < hoops; ++hoop) {
        const Quat tilt = euler(37.0f * hoop, 71.0f * hoop, 23.0f * hoop);
        for (int piece = 0; piece < pieces; ++piece) {
            const auto at = [&](int step) {
                return tilt * (compass(static_cast<float>(step) / pieces) * radius);
            };
            // A piece ends at 0.92 of the radius while the next one starts at the full radius, so
            // the twigs miss each other a little and the ball looks loose.
            tube(mesh, at(piece), at(piece + 1) * 0.92f, 0.025f, 0.02f, 3, twigs.shaded(0.8f + 0.05f * hoop));
        }
    }
    return mesh.build();
}

}  // namespace cs
