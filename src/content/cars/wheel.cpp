/*
 * Builds a car's wheels, and the flap behind a tyre, as meshes from simple solids. A table row
 * gives the measures and colours of a wheel set; buildWheel looks the row up by name and hands it
 * to the helpers, which add to one shared MeshBuilder. Tyre and barrel go in first, under the
 * builder's starting material, and the lip, hub and spokes follow under a glossy one, so the order
 * of the calls decides what shines. The parts meet at radii and depths worked out from the same
 * rim fields.
 */
#include "content/cars/wheel.h"

#include <fmt/format.h>

#include "content/cars/car_model.h"
#include "content/modelling/solids.h"

namespace cs {
namespace {

// Shared by the tyre, the barrel and the lip, so that their facets line up where they meet.
constexpr int sides = 18;
constexpr Color tread = Color::hex(0x1c1d20), rubber = Color::hex(0x2a2b2f);
constexpr Color silver = Color::hex(0xe4e8ee), polished = Color::hex(0xd8ecff), gold = Color::hex(0xffc93a),
                black = Color::hex(0x30333a), cream = Color::hex(0xf4efe0);

/// Lengths are in metres.
struct WheelStyle {
    struct Tyre {
        float width = 0.25f;
        float bandWidth = 0;  ///< Of a painted ring round the rim.
        Color band{};
        // In one row. There are two rows, so 16 gives 32 blocks; 0 leaves a smooth tyre.
        int knobs = 0;
        float knobHeight = 0;
    };
    struct Rim {
        float radius;
        float lipWidth;
        Color color;
        float dish = 0.04f;  ///< How far the hub lies behind the lip.
    };
    struct Spokes {
        int count;
        // A hubWidth under 0.01 marks a wire, which addSpoke draws without flanks.
        float hubWidth, rimWidth;
        Color color;
        float sweep = 0;      ///< Degrees by which the outer end is ahead of the inner one.
        bool paired = false;  ///< Each has a twin that sweeps the other way.
    };
    struct Hub {
        float radius;
        Color color;
        // Measured from the root of the spokes, not from the wheel's face.
        float height = 0.012f;
    };

    std::string_view type;
    Tyre tyre;
    Rim rim;
    Spokes spokes;
    Hub hub;
    float gloss = 0.7f;
};

// clang-format off
constexpr WheelStyle styles[] = {
    {"stock", {}, {0.255f, 0.018f, silver}, {6, 0.056f, 0.047f, silver}, {0.07f, silver}},
    {"nonchrome", {}, {0.245f, 0.05f, Color::hex(0x565c68), 0.02f}, {10, 0.05f, 0.07f, Color::hex(0x565c68)},
     {0.15f, Color::hex(0x464b55), 0.03f}, 0.1f},
    {"chrome", {0.27f}, {0.285f, 0.055f, polished, 0.07f}, {5, 0.12f, 0.07f, polished}, {0.09f, polished}, 1},
    {"ornament", {0.25f, 0.02f, Color::hex(0xc01848)}, {0.27f, 0.025f, gold, 0.015f},
     {8, 0.02f, 0.07f, gold, 42}, {0.1f, Color::hex(0xc01848), 0.035f}, 0.9f},
    {"offroad1", {.width = 0.29f, .knobs = 16, .knobHeight = 0.024f}, {0.195f, 0.03f, cream, 0.05f},
     {8, 0.035f, 0.075f, cream}, {0.06f, black, 0.05f}, 0.2f},
    {"offroad2", {.width = 0.34f, .knobs = 10, .knobHeight = 0.05f}, {0.2f, 0.045f, Color::hex(0xff6a14), 0.07f},
     {6, 0.06f, 0.06f, black}, {0.055f, Color::hex(0xff6a14), 0.06f}, 0.3f},
    {"spici1", {0.22f, 0.065f, cream}, {0.215f, 0.02f, polished, 0.005f}, {12, 0.007f, 0.007f, polished, 38, true},
     {0.06f, polished, 0.04f}, 0.9f},
    {"spici2", {0.25f}, {0.29f, 0.035f, polished, 0.03f}, {16, 0.009f, 0.009f, gold, 50, true},
     {0.075f, gold, 0.06f}, 0.9f},
    {"sport1", {0.28f}, {0.29f, 0.014f, Color::hex(0xf0281e), 0.06f}, {5, 0.03f, 0.024f, Color::hex(0xf0281e), 11, true},
     {0.055f, black}},
    {"sport2", {0.3f, 0.016f, Color::hex(0xffffff)}, {0.28f, 0.028f, Color::hex(0x9cff1e), 0.03f},
     {3, 0.09f, 0.15f, Color::hex(0x9cff1e), -20}, {0.07f, black, 0.025f}},
};
// clang-format on

void addTyre(MeshBuilder& mesh, const WheelStyle& style) {
    const WheelStyle::Tyre& tyre = style.tyre;
    // The carcass shrinks by 0.7 of the knobs' height, so the knobs stand out past the nominal
    // radius by just the other 0.3. Knobs of 0.05 take 0.035 off the carcass and end 0.015 beyond
    // wheelRadius.
    const float radius = chassis::wheelRadius - tyre.knobHeight * 0.7f;
    // Runs from the axis at the back, over the tread and the shoulder, to the rim at the front. A
    // point's colour paints the strip that leads to it, which is why the first point has none.
    std::vector<LathePoint> profile{{0, -tyre.width},
                                    {radius, -tyre.width, tread},
                                    {radius, -0.035f, tread},
                                    {radius - 0.028f, 0, rubber}};
    // Ends the rubber early, so that the last strip, down to the rim, can take the band's colour.
    if (tyre.bandWidth > 0) profile.push_back({style.rim.radius + tyre.bandWidth, 0, rubber});
    profile.push_back({style.rim.radius, -0.006f, tyre.bandWidth > 0 ? tyre.band : rubber});
    addLathe(mesh, profile, sides);

    // Two staggered rows of blocks, of which the outer wraps round the shoulder.
    for (int knob = 0; knob < 2 * tyre.knobs; ++knob) {
        // Half a row's spacing per step, with even knobs in the outer row and odd ones in the
        // inner. Without knobs the loop never runs, so nothing is divided by zero.
        const MeshBuilder::Transformed turned(mesh, {{}, euler(0, 0, 180.0f * knob / tyre.knobs)});
        const float z = 0.008f - tyre.width * (knob % 2 == 0 ? 0.25f : 0.78f);
        // The extra 0.05 of height is sunk into the carcass, so no gap shows above its flat
        // facets.
        mesh.box({0, radius - 0.025f + tyre.knobHeight / 2, z},
                 {1.15f / tyre.knobs, tyre.knobHeight + 0.05f, tyre.width / 2}, Color::hex(0x3a3b40));
    }
}

/// The inside of the rim, and the brake disc in it.
void addBarrel(MeshBuilder& mesh, const WheelStyle::Rim& rim) {
    // The floor lies 4 cm behind the root of the spokes, which keeps the disc from cutting through
    // them.
    const float depth = -rim.dish - 0.04f;
    addLathe(mesh,
             {{rim.radius - rim.lipWidth, -rim.lipWidth * 0.3f},
              {rim.radius * 0.66f, depth, finishes::hollow.color},
              {0, depth, Color::hex(0x2c3038)}},
             sides);
}

void addSpoke(MeshBuilder& mesh, const WheelStyle& style, float sweep) {
    // Four points across the spoke: back edge, front edge, front edge, back edge. The back ones
    // lie 3 cm deeper and 1.3 times as far out, so the flanks splay and catch the eye from the
    // front.
    const auto section = [](float degrees, float radius, float z, float width) {
        const Vec3 middle{around(degrees) * radius, z}, aside{around(degrees - 90) * (width / 2), 0};
        const Vec3 depth{0, 0, -0.03f};
        return Ring{middle - aside * 1.3f + depth, middle - aside, middle + aside,
                    middle + aside * 1.3f + depth};
    };
    const auto& [radius, lipWidth, lipColor, dish] = style.rim;
    const WheelStyle::Spokes& spokes = style.spokes;
    // The root starts inside the hub, at 0.6 of its radius, where the cap hides its open end.
    const Ring hub = section(0, style.hub.radius * 0.6f, -dish, spokes.hubWidth);
    // The outer end meets the inner edge of the lip, 2 mm behind it so that the two surfaces don't
    // coincide.
    const Ring rim = section(sweep, radius - lipWidth, -lipWidth * 0.3f - 0.002f, spokes.rimWidth);
    const bool wire = spokes.hubWidth < 0.01f;
    // Joins the two sections strip by strip: flank, face, flank. The back stays open.
    for (std::size_t i = 1; i < hub.size(); ++i) {
        const bool face = i == 2;
        if (face || !wire)
            mesh.quad(hub[i - 1], hub[i], rim[i], rim[i - 1], spokes.color.shaded(face ? 1 : 0.7f));
    }
}

}  // namespace

Mesh buildWheel(std::string_view type) {
    const auto* style = std::ranges::find(styles, type, &WheelStyle::type);
    if (style == std::end(styles)) throw std::out_of_range(fmt::format("no wheel set is called {}", type));
    // These names bind by position, so a field added to or moved in WheelStyle must be matched
    // here.
    const auto& [name, tyre, rim, spokes, hub, gloss] = *style;

    MeshBuilder mesh;
    addTyre(mesh, *style);
    addBarrel(mesh, rim);

    // Applies to what is added from here on; rubber and barrel must already be in the mesh.
    mesh.use({.shading = Material::Shading::Glossy, .gloss = gloss});
    addLathe(mesh, {{rim.radius, -0.004f}, {rim.radius - rim.lipWidth, -rim.lipWidth * 0.3f, rim.color}},
             sides);
    // A tall hub on a shallow rim pokes out of the wheel: spici1 has 0.04 - 0.005, so its cap is
    // 3.5 cm in front of the face.
    const float cap = hub.height - rim.dish;
    addLathe(
        mesh,
        {{hub.radius, -rim.dish}, {hub.radius * 0.45f, cap, hub.color}, {0, cap, hub.color.shaded(0.6f)}}, 8);
    for (int spoke = 0; spoke < spokes.count; ++spoke) {
        const MeshBuilder::Transformed turned(mesh, {{}, euler(0, 0, 90 + 360.0f * spoke / spokes.count)});
        addSpoke(mesh, *style, spokes.sweep);
        // The twin shares the root and leans the other way, so spici2's 16 spokes become 32
        // crossing wires.
        if (spokes.paired) addSpoke(mesh, *style, -spokes.sweep);
    }
    return mesh.build();
}

Mesh buildMudFlap(Vec3 tyre, float radius) {
    // Metres.
    constexpr Vec3 size{0.28f, 0.28f, 0.012f};
    constexpr float gap = 0.05f, stripe = 0.035f;
    // A tyre radius of 0.4 puts the middle of the flap 0.18 below and 0.45 behind the middle of
    // the tyre.
    const Vec3 centre = tyre + Vec3{0, -0.45f * radius, -radius - gap};
    MeshBuilder mesh;
    mesh.box(centre, size, rubber);
    // Half sunk into the rear face, the stripe stands 2 mm proud of it.
    mesh.box(centre + Vec3{0, size.y / 2 - stripe, -size.z / 2}, {size.x, stripe, 0.004f},
             Color::hex(0xc8322a));
    return mesh.build();
}

}  // namespace cs
