/*
 * Builds the inside of a car as meshes with daylight baked into their colours, together with the
 * poses of the eye, the steering column and the dials. The furniture has fixed sizes in a frame
 * hung from the foot of the windscreen, and only the pillars and the roof follow the car's own
 * shape. Each mesh is built and lit in its local frame and then moved into the model's. Every
 * variant is built for each car, whichever it uses.
 */
#include "content/cars/cockpit.h"

#include <functional>

#include "content/cars/controls.h"
#include "content/cars/panels.h"
#include "content/modelling/baking.h"
#include "content/modelling/lettering.h"
#include "content/modelling/solids.h"

// The furniture is laid out from a point on the centre line, level with the driver's eye, so that every car
// gives the same view of the road and the dials.

namespace cs {
namespace {

constexpr float driverX = -0.32f;
// The top of the dashboard lies this far below the origin, level with the foot of the windscreen,
// so the profile in `addDashboard` must change along with it.
constexpr float eyeAboveCowl = 0.275f;
constexpr float eyeBehindCowl = 1.24f;
// The same for every car. `addCanopy` bridges the gap to the body's real width.
constexpr float doorX = 0.74f;
constexpr float floorY = -0.95f;
// Used both to draw the dials and to place their poses, as is `binnacle`. If the two uses
// differed, the needles would miss their dials.
constexpr float dialSpacing = 0.074f;  ///< From the middle of the binnacle.
const Pose binnacle{{driverX, -0.24f, 0.67f}, euler(17, 0, 0)};

constexpr Color plastic = Color::hex(0x2c2f36);
constexpr Color recess = Color::hex(0x0b0c0f);
constexpr Color alloy = Color::hex(0xaab1bb);

struct InteriorStyle {
    Color upper, lower;  ///< Of the dashboard and the doors.
    Color inlay;
    Color lining;
    Color glow;
    bool rollCage;
};

// The place in the list is the variant's number, here and in the two lists below. Each needs an
// entry for every one of `CockpitMeshes::Variants`, and the raciest comes last.
constexpr InteriorStyle interiorStyles[] = {
    {Color::hex(0x22252c), Color::hex(0x565c68), alloy, Color::hex(0x767c88), Color::hex(0x38c4ff), false},
    {Color::hex(0x3d312b), Color::hex(0xb98d5c), Color::hex(0x7a3d1c), Color::hex(0xb5a68c),
     Color::hex(0xffb347), false},
    {Color::hex(0x24262b), Color::hex(0x2c2e34), Color::hex(0xd8281e), Color::hex(0x2c2e34),
     Color::hex(0x7dff6a), true},
};

constexpr SteeringWheelStyle steeringWheelStyles[] = {
    {Color::hex(0x3a3d45), alloy.shaded(0.75f), Color::hex(0xff5a1f), 0.115f, 0.04f, 0.16f},
    {Color::hex(0x96532a), Color::hex(0xd5dae0), Color::hex(0x5a2c14), 0.074f, 0.028f, 0},
    {Color::hex(0x34363c), Color::hex(0xd8281e), Color::hex(0xffd21f), 0.074f, 0.036f, 0.3f},
};

struct SeatStyle {
    Color cushion, bolster;
    float bolsterDepth;  ///< Metres.
};

constexpr SeatStyle seatStyles[] = {
    {Color::hex(0x2a5fb0), Color::hex(0x33373f), 0.1f},
    {Color::hex(0xc79a66), Color::hex(0xa87c4c), 0.05f},
    {Color::hex(0x24262b), Color::hex(0xd8281e), 0.18f},
};

void addDashboard(MeshBuilder& mesh, const InteriorStyle& style) {
    // The profiles are (z, y) points, swept across the car from door to door. The upper part's
    // underside and the lower part's top share y = -0.335, which closes the dashboard, with the
    // upper part jutting 0.03 towards the driver.
    addExtrusion(mesh,
                 {{0.7f, -0.335f}, {0.715f, -0.295f}, {0.82f, -0.275f}, {1.16f, -0.275f}, {1.16f, -0.335f}},
                 -doorX, doorX, style.upper);
    addExtrusion(mesh, {{0.73f, -0.335f}, {1.16f, -0.335f}, {1.16f, floorY}, {0.8f, -0.62f}, {0.7f, -0.45f}},
                 -doorX, doorX, style.lower);
    addBeam(mesh, {-doorX, -0.432f, 0.7f}, {doorX, -0.432f, 0.7f}, {0.02f, 0.02f}, style.inlay);
    mesh.mirrored([&] { mesh.box({0.3f, -0.275f, 1.02f}, {0.4f, 0.003f, 0.035f}, recess); });

    // Not mirrored, because the binnacle fills the driver's side: the inner two vents sit beneath
    // the display instead.
    for (const float x : {-0.63f, -0.02f, 0.1f, 0.63f}) {
        // The half turn points the vent's z axis back at the driver. The transform lasts as long
        // as this object, so each vent starts afresh.
        const MeshBuilder::Transformed vent(mesh, {{x, -0.378f, 0.705f}, euler(-10, 180, 0)});
        addLathe(
            mesh,
            {{0.043f, -0.03f}, {0.04f, 0.012f, style.inlay}, {0.033f, 0.012f, style.inlay}, {0, 0, recess}},
            14);
        for (const float y : {-0.015f, 0.0f, 0.015f})
            mesh.box({0, y, 0.01f}, {0.058f, 0.004f, 0.008f}, plastic);
    }
    addExtrusion(mesh, {{-0.4f, -0.64f}, {0.5f, -0.62f}, {0.7f, -0.45f}, {0.9f, floorY}, {-0.4f, floorY}},
                 -0.1f, 0.1f, style.upper);
    // The lever's foot is sunk slightly into the tunnel, whose top is at about -0.623 here, so no
    // gap shows.
    mesh.cylinder({0, -0.63f, 0.38f}, {0, -0.5f, 0.36f}, 0.03f, 0.008f, 6, recess);
    mesh.ellipsoid({0, -0.49f, 0.36f}, Vec3(0.026f), 8, 4, alloy);
}

/// The screen in the middle of the dashboard, which shows a bar chart.
void addDisplay(MeshBuilder& mesh, const InteriorStyle& style) {
    const MeshBuilder::Transformed turned(mesh, {{0.05f, -0.268f, 0.68f}, euler(12, 14, 0)});
    addBevelledBox(mesh, {0, 0, 0.016f}, {0.22f, 0.115f, 0.03f}, 0.007f, plastic);
    // The finish holds for all that is added until the next `use`, hence the reset at the end.
    // Without it the rest of the interior would glow too.
    mesh.use(finishes::lit);
    addStroke(mesh, {{-0.097f, 0}, {0.097f, 0}}, 0.092f, Color::hex(0x070c14));
    // The case's face is at z = 0.001, the screen at 0 and the bars at -0.001. These small steps
    // towards the driver keep the surfaces from flickering through one another.
    const MeshBuilder::Transformed shown(mesh, {{0, 0, -0.001f}});
    for (int bar = 0; bar < 12; ++bar) {
        // The bars grow along an S-curve, from about 0.013 for the first to 0.064 for the last
        // two, which fits within the screen's height of 0.092. The first nine are bright and the
        // other three dim.
        const float x = -0.08f + 0.0145f * bar, height = 0.012f + 0.052f * smoothstep(-1, 10, bar);
        addStroke(mesh, {{x, -0.034f}, {x, height - 0.034f}}, 0.01f,
                  style.glow.shaded(bar < 9 ? 0.9f : 0.25f));
    }
    mesh.use({});
}

void addBinnacle(MeshBuilder& mesh, const InteriorStyle& style) {
    const MeshBuilder::Transformed mounted(mesh, binnacle);
    // A rounded frame at depth `z`, grown by `scale` in both width and height. A negative `drop`
    // raises it.
    const auto cowl = [](float scale, float z, float drop = 0) {
        return bevelledRing({0, -0.012f - drop, z}, Vec2(0.32f, 0.175f) + scale, 0.05f);
    };
    // The skin doubles back on itself, which makes a hood round the dials.
    addSkin(mesh,
            {cowl(0, 0.003f), cowl(0.002f, -0.035f), cowl(0.018f, -0.035f), cowl(0.02f, 0.06f),
             cowl(-0.06f, 0.3f, -0.01f)},
            style.upper);
    Ring backing = cowl(0, 0.002f);
    // Reversing the points turns the plate to face the other way, towards the driver. It closes
    // the hood behind the dials.
    std::ranges::reverse(backing);
    mesh.polygon(backing, recess);
    // The tachometer is on the left and the speedometer on the right, as in the poses that
    // `buildCockpit` returns.
    for (const auto& [x, addDial] :
         {std::pair{-dialSpacing, &addTachometer}, {dialSpacing, &addSpeedometer}}) {
        const MeshBuilder::Transformed aside(mesh, {{x, 0, 0}});
        addDial(mesh);
    }
    mesh.use({});
}

void addDoor(MeshBuilder& mesh, const InteriorStyle& style) {
    // The panel is 0.04 thick and centred 0.02 outside `doorX`, so its inner face lies exactly
    // there. The beams are centred on that face and stand out by half their width.
    mesh.box({doorX + 0.02f, -0.63f, -0.1f}, {0.04f, 0.64f, 2.5f}, style.lower);
    addBeam(mesh, {doorX, -0.305f, -1.3f}, {doorX, -0.315f, 1.14f}, {0.09f, 0.07f}, style.upper);
    addBeam(mesh, {doorX, -0.37f, -0.3f}, {doorX, -0.38f, 0.7f}, {0.025f, 0.02f}, style.inlay);
    addBeam(mesh, {doorX, -0.56f, -0.25f}, {doorX, -0.52f, 0.5f}, {0.14f, 0.06f}, style.upper);
    addBevelledBox(mesh, {doorX, -0.435f, 0.5f}, {0.03f, 0.03f, 0.12f}, 0.008f, alloy);
}

/// The right half of the pillars and the roof, along the cabin's `rail`.
void addCanopy(MeshBuilder& mesh, const InteriorStyle& style, const std::vector<Vec3>& rail) {
    // Puts the roof's centre line a little above and ahead of the rail, which arches the lining.
    const auto middle = [](Vec3 point) { return Vec3(0, point.y + 0.025f, point.z + 0.05f); };
    for (std::size_t i = 1; i < rail.size(); ++i) {
        // Each beam runs on by 0.02 at both ends, so that no notch opens where two meet at an
        // angle.
        const Vec3 overlap = directionOf(rail[i] - rail[i - 1]) * 0.02f;
        addBeam(mesh, rail[i - 1] - overlap, rail[i] + overlap, {0.05f, 0.05f}, style.lining);
        // The first and last stretches are the windscreen and the rear window, so they get a
        // pillar but no lining. Of a rail of four points only the middle stretch is roofed.
        if (i == 1 || i + 1 == rail.size()) continue;
        mesh.quad(rail[i - 1], middle(rail[i - 1]), middle(rail[i]), rail[i], style.lining);
    }
    addBeam(mesh, rail[1], middle(rail[1]), {0.07f, 0.035f}, style.lining);
    // A wide body has a ledge between the door and the glass.
    mesh.box({(doorX + rail[0].x) / 2 + 0.03f, -0.33f, 0.1f},
             {std::abs(rail[0].x - doorX) + 0.06f, 0.06f, 2.1f}, style.upper);
    const Vec3 pillarTop{rail[1].x, rail[1].y + 0.03f, -0.15f};
    addBeam(mesh, {doorX, -0.3f, -0.1f}, pillarTop, {0.05f, 0.1f}, style.lining);
    if (!style.rollCage) return;

    // Three tubes leave this corner: down to the dashboard, across to the centre line and back
    // along the roof. The caller's mirroring completes the bar across.
    const Vec3 corner = rail[1] + Vec3(-0.05f, -0.025f, 0);
    for (const Vec3 end :
         {Vec3(doorX - 0.05f, -0.31f, 0.8f), Vec3(0, corner.y, corner.z), Vec3(corner.x, corner.y, -0.6f)}) {
        mesh.cylinder(corner, end, 0.015f, 0.015f, 8, style.inlay);
    }
}

// Only the height and depth of `header` count, as the mirror hangs near the centre line whatever
// the width of the roof.
void addRearViewMirror(MeshBuilder& mesh, Vec3 header) {
    const Vec3 centre{0.02f, header.y - 0.005f, header.z + 0.2f};
    mesh.cylinder(centre + Vec3(0.005f, 0.024f, 0.018f), {0, header.y + 0.03f, header.z + 0.06f}, 0.007f,
                  0.01f, 6, plastic);
    const MeshBuilder::Transformed turned(mesh, {centre, euler(-4, 16, 0)});
    addBevelledBox(mesh, {0, 0, 0.016f}, {0.19f, 0.058f, 0.03f}, 0.008f, plastic);
    mesh.use(finishes::lit);
    addStroke(mesh, {{-0.066f, 0}, {0.066f, 0}}, 0.04f, Color::hex(0x8fa6ba), Color::hex(0x5c7084));
    mesh.use({});
}

void addInterior(MeshBuilder& mesh, const InteriorStyle& style, const std::vector<Vec3>& rail) {
    addDashboard(mesh, style);
    addDisplay(mesh, style);
    addBinnacle(mesh, style);
    addRearViewMirror(mesh, rail[1]);
    mesh.box({0, floorY, -0.1f}, {2 * doorX, 0.02f, 2.5f}, recess);
    mesh.cylinder({driverX, -0.3f, 0.55f}, {driverX, -0.38f, 0.76f}, 0.035f, 0.055f, 8, plastic);
    // Doors and canopy are described for the right side only. What is added outside this call
    // either spans the car or belongs to one side.
    mesh.mirrored([&] {
        addDoor(mesh, style);
        addCanopy(mesh, style, rail);
    });
}

void addSeat(MeshBuilder& mesh, const SeatStyle& style) {
    const auto addPad = [&](float length) {
        addBevelledBox(mesh, {0, 0, length / 2}, {0.34f, 0.12f, length}, 0.03f, style.cushion);
        mesh.mirrored([&] {
            // The bolster starts level with the cushion's underside and stands `bolsterDepth`
            // above it: for 0.1 it spans -0.06 to 0.16, against -0.06 to 0.06 for the cushion.
            addBevelledBox(mesh, {0.2f, style.bolsterDepth / 2, length / 2},
                           {0.09f, 0.12f + style.bolsterDepth, length}, 0.035f, style.bolster);
        });
    };
    // This is the right seat, at x = 0.36. The caller mirrors it for the other.
    const Vec3 hip{-driverX + 0.04f, -0.78f, -0.12f};
    {
        // The block ends this transform before the back is placed. Otherwise the back would be
        // turned relative to the base.
        const MeshBuilder::Transformed base(mesh, {hip, euler(-8, 0, 0)});
        addPad(0.52f);
    }
    // Tips the pad's length upwards and slightly back. The roll of 180 keeps the bolsters on the
    // side of the sitter.
    const MeshBuilder::Transformed back(mesh, {hip, euler(-104, 0, 180)});
    addPad(0.6f);
    // Still in the frame of the back, whose pad ends at 0.6. The headrest covers 0.62 to 0.82.
    addBevelledBox(mesh, {0, 0, 0.72f}, {0.24f, 0.1f, 0.2f}, 0.035f, style.bolster);
}

/// Daylight comes in over the dashboard and from the left, and fades towards the floor.
Color daylight(Vec3 position, Vec3 normal) {
    // An upward face gets 1.16 and a downward one 0.32. Height then scales this from 0.45 at y =
    // -0.75 to 1.08 at -0.22, so an upward face gets about 0.52 at the lower height and 1.25 at
    // the upper.
    const float facing = 0.74f + 0.42f * normal.y - 0.1f * normal.x;
    return colors::white.shaded(facing * blend(0.45f, 1.08f, fraction(-0.75f, -0.22f, position.y)));
}

Mesh litMesh(const Pose& frame, const std::function<void(MeshBuilder&)>& add) {
    // Light is baked before the mesh is moved, because `daylight` measures heights from the
    // frame's own origin. Baked afterwards, the shading would change with the height of the car.
    MeshBuilder unlit, placed;
    add(unlit);
    const MeshBuilder::Transformed moved(placed, frame);
    placed.append(baked(unlit.build(), daylight));
    return placed.build();
}

}  // namespace

CockpitMeshes buildCockpit(const CarModel& model) {
    const Vec2 cowl = model.cabin.roof.front();
    // Roof points are (z, y), so `cowl.x` is a depth. A windscreen foot at z = 0.9 and y = 0.95
    // puts the origin at y = 1.225 and z = -0.34.
    const Pose frame{{0, cowl.y + eyeAboveCowl, cowl.x - eyeBehindCowl}};

    // The roof and the pillars are moved clear of the driver's view, however low and narrow they are from
    // outside.
    std::vector<Vec3> rail = Panels(model.body, model.cabin).rail;
    // Must come before the limits below, which are distances from the eye's level and the centre
    // line.
    for (Vec3& point : rail) point = frame.toLocal(point);
    rail.front().x = std::max(rail.front().x, doorX - 0.04f);
    for (std::size_t i = 1; i + 1 < rail.size(); ++i) {
        rail[i].x = std::max(rail[i].x, 0.55f);
        // Keeps the roof above a line that rises 0.4 for each metre ahead, about 22 degrees over
        // eye level. A windscreen top 0.7 ahead gives at least 0.28, and the limit never falls
        // below 0.16.
        rail[i].y = std::max(rail[i].y, 0.4f * std::max(rail[1].z, 0.4f));
    }

    CockpitMeshes cockpit{.needle = buildNeedle(),
                          .eye = frame * Pose{{driverX, 0, 0}, euler(7, 0, 0)},
                          .steeringColumn = frame * Pose{{driverX, -0.266f, 0.5f}, euler(20, 0, 0)},
                          .tachometer = frame * binnacle * Pose{{-dialSpacing, 0, 0}},
                          .speedometer = frame * binnacle * Pose{{dialSpacing, 0, 0}}};
    for (std::size_t i = 0; i < cockpit.interiors.size(); ++i) {
        cockpit.interiors[i] =
            litMesh(frame, [&](MeshBuilder& mesh) { addInterior(mesh, interiorStyles[i], rail); });
        cockpit.seats[i] =
            litMesh(frame, [&](MeshBuilder& mesh) { mesh.mirrored([&] { addSeat(mesh, seatStyles[i]); }); });
        // The empty pose leaves the wheel in its own frame, so whoever draws it has to apply
        // `steeringColumn`. Interiors and seats already stand in the model's frame.
        cockpit.steeringWheels[i] =
            litMesh({}, [&](MeshBuilder& mesh) { addSteeringWheel(mesh, steeringWheelStyles[i]); });
    }
    return cockpit;
}

}  // namespace cs
