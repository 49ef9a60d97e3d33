/*
 * Adds two round dials and a steering wheel to a caller's mesh, and builds the needle as a mesh of
 * its own. Both dials come from one routine that a small scale table drives, so the needle's sweep
 * is the same on each. The driver looks along +z, so a smaller z is nearer the eye, and layers
 * that would share a plane are set a few millimetres apart in z.
 */
#include "content/cars/controls.h"

#include <string>

#include "content/cars/finish.h"
#include "content/modelling/lettering.h"
#include "content/modelling/solids.h"

namespace cs {
namespace {

constexpr Color markings = Color::hex(0xeef4fa);
constexpr Color warning = Color::hex(0xff3b24);
constexpr Color backlight = Color::hex(0x2aa8e8);
constexpr Pose facingDriver{{}, {0, 0, 1, 0}};  ///< Half a turn about y, for lathed parts.

struct Scale {
    int divisions;
    int perDivision;
    int numberEvery;  ///< Divisions.
    // A value past `divisions` leaves the dial without any red.
    int redFrom;      ///< Division.
};

void addDial(MeshBuilder& mesh, const Scale& scale) {
    mesh.use(finishes::lit);
    {
        const MeshBuilder::Transformed turned(mesh, facingDriver);
        addLathe(mesh,
                 {{dialRadius * 1.08f, 0},
                  {dialRadius * 1.04f, 0.006f, Color::hex(0x9aa3ae)},
                  {dialRadius, 0, Color::hex(0x3a4048)},
                  {dialRadius * 0.36f, 0, Color::hex(0x07090d)},
                  {dialRadius * 0.34f, 0, backlight.shaded(0.6f)},
                  {0, 0, Color::hex(0x10151c)}},
                 28);
    }

    // One millimetre nearer the driver than the face, so that the markings do not share its plane.
    const MeshBuilder::Transformed printed(mesh, {{0, 0, -0.001f}});
    // Spreads the scale evenly over twice `dialZero`. With 8 divisions, division 0 lies at 90 +
    // 120 = 210 degrees, division 4 at 90, which is straight up, and division 8 at -30.
    const auto at = [&](float division, float radius) {
        return around(90 + dialZero * (1 - 2 * division / scale.divisions)) * (dialRadius * radius);
    };
    // Counts in half divisions to keep the counter whole. Even values are the long, thick marks
    // and odd ones the short marks between them.
    for (int half = 0; half <= 2 * scale.divisions; ++half) {
        const float division = half / 2.0f;
        const bool red = division >= scale.redFrom;
        const Color color = red ? warning : markings;
        addStroke(mesh, {at(division, half % 2 ? 0.87f : 0.81f), at(division, 0.94f)},
                  half % 2 ? 0.0014f : 0.0024f, color);
        // The arc is made of straight pieces from each mark to the next, so the last mark starts
        // none.
        if (half < 2 * scale.divisions) {
            addStroke(mesh, {at(division, 0.95f), at(division + 0.5f, 0.95f)}, red ? 0.006f : 0.002f,
                      red ? warning : backlight);
        }
        if (half % (2 * scale.numberEvery) != 0) continue;
        // Only whole divisions get here, so halving loses nothing. On the speedometer `half` = 4
        // gives 4 / 2 * 20 = 40.
        const std::string number = std::to_string(half / 2 * scale.perDivision);
        for (const Stroke& stroke : lettering(number, at(division, 0.6f), 0.0125f)) {
            addStroke(mesh, stroke, 0.0022f, color);
        }
    }
}

}  // namespace

void addTachometer(MeshBuilder& mesh) {
    addDial(mesh, {.divisions = 8, .perDivision = 1, .numberEvery = 1, .redFrom = 6});
}

void addSpeedometer(MeshBuilder& mesh) {
    // The 160 km/h span 240 degrees, which gives the 1.5 degrees per km/h that the header
    // promises. Changing either figure here changes that rate.
    addDial(mesh, {.divisions = 8, .perDivision = 20, .numberEvery = 2, .redFrom = 9});
}

Mesh buildNeedle() {
    // The pivot is the origin, and the tail reaches past it. At this z the needle passes in front
    // of the markings, and the cap, which starts at twice the depth, covers it at the pivot.
    constexpr float tip = dialRadius * 0.88f, tail = dialRadius * -0.22f, z = -0.003f;
    MeshBuilder mesh;
    mesh.use(finishes::lit);
    mesh.quad({-0.003f, tail, z}, {-0.001f, tip, z}, {0.001f, tip, z}, {0.003f, tail, z},
              Color::hex(0xff5a1f));
    mesh.cylinder({0, 0, 2 * z}, {}, 0.008f, 0.008f, 10, Color::hex(0x3a4048));
    return mesh.build();
}

void addSteeringWheel(MeshBuilder& mesh, const SteeringWheelStyle& style) {
    constexpr float radius = 0.165f, grip = 0.0145f, dish = 0.035f;
    constexpr int segments = 36, sides = 6;
    // Flattens the bottom by holding y up: a `flatBottom` of 0.1 keeps the rim's centre line above
    // -0.9 of the radius, and 0 leaves a full circle.
    const auto onRim = [&](float angle) {
        const Vec2 out = around(angle);
        return Vec3(out.x, std::max(out.y, style.flatBottom - 1), 0) * radius;
    };
    const auto vertex = [&](int segment, int side, Color color) {
        // The half step centres segment 0 on the top, from 85 to 95 degrees, which is where the
        // marker band goes.
        const float angle = 90 + 360 * (segment - 0.5f) / segments;
        const Vec2 tube = around(360.0f * side / sides);
        const Vec3 normal{around(angle) * tube.x, tube.y};
        return Mesh::Vertex{onRim(angle) + normal * grip, normal, color};
    };
    for (int i = 0; i < segments; ++i) {
        const Color color = i == 0 ? style.marker : style.rim;
        for (int side = 0; side < sides; ++side) {
            mesh.triangle(vertex(i, side, color), vertex(i + 1, side, color), vertex(i + 1, side + 1, color));
            mesh.triangle(vertex(i, side, color), vertex(i + 1, side + 1, color), vertex(i, side + 1, color));
        }
    }

    const Vec3 hub{0, -0.012f, dish};
    for (const float angle : {-6.0f, 186.0f})
        addBeam(mesh, hub, onRim(angle), {0.012f, style.spokeWidth}, style.spokes);
    // This spoke runs downwards, so its two thicknesses swap places. Its end comes from `onRim`
    // and so follows a flattened rim.
    addBeam(mesh, hub, onRim(270), {style.spokeWidth, 0.012f}, style.spokes);
    const Vec2 pad{style.hubWidth, 0.074f};
    // The smaller first ring slopes the pad's edge on the driver's side.
    addSkin(mesh,
            {bevelledRing(hub - Vec3(0, 0, 0.032f), pad * 0.8f, 0.018f),
             bevelledRing(hub - Vec3(0, 0, 0.02f), pad, 0.022f),
             bevelledRing(hub + Vec3(0, 0, 0.03f), pad, 0.022f)},
            finishes::trim.color.shaded(1.3f));
    mesh.cylinder(hub - Vec3(0, 0, 0.036f), hub, 0.014f, 0.018f, 10, style.marker);
}

}  // namespace cs
