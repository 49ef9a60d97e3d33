#include "content/cars/wheel.h"

#include "content/modelling/solids.h"

namespace cs {
namespace {

constexpr int sides = 18;
constexpr float hubRadius = 0.06f;
constexpr float lipWidth = 0.018f;

void addTyre(MeshBuilder& mesh, const WheelStyle& style) {
    constexpr Color tread = Color::hex(0x1c1d20), sidewall = Color::hex(0x2a2b2f);
    constexpr float radius = chassis::wheelRadius;
    addLathe(mesh,
             {{0, -style.width},
              {radius, -style.width, tread},
              {radius, -0.035f, tread},
              {radius - 0.028f, 0, sidewall},
              {style.rimRadius, -0.006f, sidewall}},
             sides);
}

/// The inside of the rim, and the brake disc in it.
void addBarrel(MeshBuilder& mesh, const WheelStyle& style) {
    const float depth = -style.dish - 0.04f;
    addLathe(mesh,
             {{style.rimRadius - lipWidth, 0},
              {style.rimRadius * 0.7f, depth, finishes::hollow.color},
              {0, depth, Color::hex(0x3c4048)}},
             sides);
}

void addSpoke(MeshBuilder& mesh, const WheelStyle& style) {
    const auto section = [](float y, float z, float half) {
        return Ring{
            {-half - 0.008f, y, z - 0.035f}, {-half, y, z}, {half, y, z}, {half + 0.008f, y, z - 0.035f}};
    };
    const Ring hub = section(hubRadius * 0.6f, -style.dish, style.spokeWidth / 2);
    const Ring rim = section(style.rimRadius - lipWidth / 2, -0.004f, style.spokeWidth * 0.42f);
    for (std::size_t i = 1; i < hub.size(); ++i) {
        mesh.quad(hub[i - 1], hub[i], rim[i], rim[i - 1], style.color.shaded(i == 2 ? 1 : 0.7f));
    }
}

}  // namespace

Mesh buildWheel(const WheelStyle& style) {
    MeshBuilder mesh;
    addTyre(mesh, style);
    addBarrel(mesh, style);

    mesh.use(finishes::lacquer);
    addLathe(mesh, {{style.rimRadius, -0.006f}, {style.rimRadius - lipWidth, 0, style.color}}, sides);
    const float hubFace = 0.012f - style.dish;
    addLathe(
        mesh,
        {{hubRadius * 1.2f, -style.dish}, {0.032f, hubFace, style.color}, {0, hubFace, finishes::trim.color}},
        6);
    for (int spoke = 0; spoke < style.spokes; ++spoke) {
        const MeshBuilder::Transformed turned(mesh, {{}, euler(0, 0, 360.0f * spoke / style.spokes)});
        addSpoke(mesh, style);
    }
    return mesh.build();
}

}  // namespace cs
