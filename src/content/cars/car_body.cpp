/*
 * Builds the four meshes of a car model from one set of `Panels`. Each is modelled as a right
 * half, which `wholeOf` doubles; the plate and the fittings join afterwards, on the whole. Lifts
 * of a few millimetres keep the layers apart: the painted panels lie lowest, then paintwork and
 * side windows, then decals. The outside must be built before the brake lights, because it
 * collects the tail lamps that they are made from.
 */
#include "content/cars/car_body.h"

#include <functional>

#include "content/cars/body_parts.h"
#include "content/cars/decals.h"
#include "content/modelling/solids.h"

namespace cs {
namespace {

constexpr float decalLift = 0.004f;   ///< Metres between layers: enough for the depth buffer, far off too.
constexpr float paintLift = 0.0016f;  ///< Two layers of paintwork fit under a decal.
constexpr int archSegments = 8;
constexpr float flareBreadth = 0.065f;
constexpr float wellWall = 0.5f;  ///< The x of a wheel well's inner wall.
constexpr Finish brakeLamp{finishes::lit, Color::hex(0xff4434)};
constexpr Color deepGlass = Color::hex(0x020408), skyInGlass = Color::hex(0x2c4a6c);

// Finds the hem points on either side of z and blends between them. The search leaves out the
// first and last points, so both neighbours exist even when z lies off an end; the hem needs at
// least two points.
float hemHeight(const Panels& panels, float z) {
    const auto behind =
        std::find_if(panels.hem.begin() + 1, panels.hem.end() - 1, [&](Vec3 point) { return point.z <= z; });
    return blend(behind[-1].y, behind->y, fraction(behind[-1].z, behind->z, z));
}

/// An arch of `radius` over an axle, from the front to the back, with legs down to the hem.
Outline archOutline(const Panels& panels, const Axle& axle, float radius) {
    const auto foot = [&](float z) { return Vec2(z, hemHeight(panels, z) + 0.01f); };
    // Whatever the radius, this makes 11 points: a foot, nine on the arch in steps of 22.5
    // degrees, and a foot. `addArch` relies on that to join outlines of different radii index by
    // index.
    Outline arch{foot(axle.z + radius)};
    for (int i = 0; i <= archSegments; ++i) {
        const Vec2 point = Vec2(axle.z, axle.wheelRadius) + around(180.0f * i / archSegments) * radius;
        arch.emplace_back(point.x, std::max(point.y, foot(point.x).y));
    }
    arch.push_back(foot(axle.z - radius));
    return arch;
}

/// The flare that blends an opening into the flank, and the dark well behind it.
void addArch(MeshBuilder& mesh, const CarModel& model, const Panels& panels, const Axle& axle) {
    const BodyShape& body = model.body;
    const Outline opening = archOutline(panels, axle, body.archRadius);
    const Outline lip = archOutline(panels, axle, body.archRadius + 0.028f);
    const Outline root = archOutline(panels, axle, body.archRadius + flareBreadth + body.flare / 2);
    const float edge = tyreEdge(body, axle.z);
    const auto at = [](float x, Vec2 point) { return Vec3(x, point.y, point.x); };

    Shell::Grid flare, well;
    for (std::size_t i = 0; i < opening.size(); ++i) {
        const BodyShape::Station station = stationAt(body, root[i].x);
        const Vec2 onFlank{root[i].x, std::min(root[i].y, station.belt - 0.02f)};
        const Vec3 foot =
            panels.walls.pointAt(CarView::Side, onFlank).value_or(at(station.halfWidth, onFlank));
        // The lip reaches out to the tyre's face, but no further from the flank than the flare and
        // 3 cm: with a flank at 0.7 and a flare of 0.04, an edge at 0.85 is held to 0.77.
        const float x = std::min(edge, foot.x + body.flare + 0.03f);
        flare.push_back({at(x, opening[i]), at(x, lip[i]), at(foot.x - 0.004f, onFlank)});
        // Every row starts at the same point below the axle, so the first strip fans out over the
        // inner wall and the second forms the roof of the well.
        well.push_back({{wellWall, station.floor, axle.z}, at(wellWall, opening[i]), at(x, opening[i])});
    }
    Shell(flare).addTo(mesh, finishes::paint(model.palette.paint));
    Shell(well).addTo(mesh, finishes::hollow);
}

void addFloor(MeshBuilder& mesh, const BodyShape& body, const Panels& panels) {
    Shell::Grid floor;
    for (const Vec3 hem : panels.hem) {
        // Near a wheel the floor stops at the well's inner wall, so that it does not close the
        // well from below.
        const bool byWheel = std::abs(std::abs(hem.z) - body.halfWheelbase) < 0.7f;
        floor.push_back({{0, hem.y, hem.z}, {byWheel ? std::min(hem.x, wellWall) : hem.x, hem.y, hem.z}});
    }
    Shell(floor).addTo(mesh, finishes::hollow);
}

Shell wallsWithArches(const BodyShape& body, const Panels& panels) {
    Shell walls = panels.walls;
    if (body.openWheels) return walls;
    for (const Axle& axle : body.axles()) {
        // The hole is 1.5 cm wider than the opening but within the lip's 2.8 cm, so the flare
        // hides its edge.
        Outline opening = archOutline(panels, axle, body.archRadius + 0.015f);
        // The feet stand 1 cm above the hem; taking them down to the ground cuts the hem too, so
        // no strip is left across the opening.
        opening.front().y = opening.back().y = 0;
        walls.cut(CarView::Side, opening);
    }
    return walls;
}

/// The walls without the flank between the axles, where a narrow waist would catch the lamps.
Shell noseAndTail(const BodyShape& body, Shell walls) {
    const float z = body.halfWheelbase;
    walls.cut(CarView::Side, {{-z, 0}, {z, 0}, {z, 4}, {-z, 4}});
    return walls;
}

void addGlazing(MeshBuilder& mesh, const CabinShape& cabin, const Panels& panels) {
    Shell glass = panels.screens;
    panels.screenFrames.addTo(mesh, finishes::hollow);
    for (const Outline& window : cabin.windows) {
        glass += panels.cabinSide.within(CarView::Side, window, decalLift / 2);
    }
    const float sill = cabin.roof.front().y, top = std::ranges::max(cabin.roof, {}, &Vec2::y).y;
    glass.addTo(mesh, finishes::glass.material,
                [&](float y) { return blend(deepGlass, skyInGlass, fraction(sill, top, y)); });
}

/// What `addHalf` adds, on both sides. The first slot is that of `first`.
MeshBuilder wholeOf(const Finish& first, const std::function<void(MeshBuilder&)>& addHalf) {
    MeshBuilder half, whole;
    // Claims the first slot before anything is added, so that paint holds `paintSlot` whatever
    // `addHalf` begins with.
    half.use(first.material);
    addHalf(half);
    whole.use(first.material);
    // `addHalf` has run once, and its mesh serves both sides; running it for each side would
    // collect the tail lamps twice.
    whole.mirrored([&, mesh = half.build()] { whole.append(mesh); });
    return whole;
}

/// The painted panels, with the arches cut, in the groups that take decals.
struct Skin {
    Skin(const BodyShape& body, const Panels& panels)
        : walls(wallsWithArches(body, panels)), ends(noseAndTail(body, walls)), lids(panels.deck) {
        lids += panels.roof;
        upper = walls;
        upper += lids;
        whole = upper;
        whole += panels.cabinSide;
    }

    // `walls` must stay ahead of `ends`, which the constructor builds from it: members are
    // initialised in the order of their declaration.
    Shell walls, ends;
    Shell lids;   ///< The deck and the roof.
    Shell upper;  ///< All but the cabin's sides.
    Shell whole;
};

/// Collects the tail lamps in `tailLamps`.
void addOutside(MeshBuilder& mesh, const CarModel& model, const Panels& panels, Shell& tailLamps) {
    const Skin skin(model.body, panels);
    skin.whole.addTo(mesh, finishes::paint(model.palette.paint));
    addGlazing(mesh, model.cabin, panels);
    addFloor(mesh, model.body, panels);
    if (!model.body.openWheels) {
        for (const Axle& axle : model.body.axles()) addArch(mesh, model, panels, axle);
    }
    projectDecals(model.kit.paintwork, paintLift, {.ends = skin.ends, .side = skin.walls, .top = skin.lids},
                  addingTo(mesh));
    projectDecals(model.kit.decals, decalLift, {.ends = skin.ends, .side = skin.whole, .top = skin.upper},
                  [&](const Shell& patch, const Finish& finish) {
                      patch.addTo(mesh, finish);
                      if (finish == finishes::tailLamp) tailLamps += patch;
                  });
    addPartsInView(mesh, model, panels);
    addPartsOutOfView(mesh, model, panels);
}

Mesh buildBonnet(const CarModel& model, const Panels& panels) {
    const Finish paint = finishes::paint(model.palette.paint);
    // The cut lies 9 cm behind the cabin's front end, so that the bonnet does not stop short of
    // the windscreen's foot.
    const float cowl = model.cabin.roof.front().x, edge = cowl - 0.09f;
    const Shell none, bonnet = panels.deck.within(CarView::Top, {{0, edge}, {2, edge}, {2, 5}, {0, 5}}, 0);
    const Canvas canvas{.ends = none, .side = none, .top = bonnet};
    MeshBuilder whole = wholeOf(paint, [&](MeshBuilder& mesh) {
        bonnet.addTo(mesh, paint);
        projectDecals(model.kit.paintwork, paintLift, canvas, addingTo(mesh));
        projectDecals(model.kit.decals, decalLift, canvas, addingTo(mesh));
        addPartsInView(mesh, model, panels);
    });
    for (const Fitting& fitting : model.kit.fittings) {
        const Vec3 centre = fitting.centre();
        // Keeps the fittings ahead of the cabin and above the first station's belt, and so leaves
        // out those low on the nose.
        if (centre.z > cowl && centre.y > model.body.stations.front().belt) addFitting(whole, fitting);
    }
    return whole.build();
}

}  // namespace

CarBody buildCarBody(const CarModel& model) {
    const Panels panels(model.body, model.cabin);
    Shell tailLamps;
    MeshBuilder outside = wholeOf(finishes::paint(model.palette.paint),
                                  [&](MeshBuilder& mesh) { addOutside(mesh, model, panels, tailLamps); });
    if (model.kit.plate) addNumberPlate(outside, *model.kit.plate, panels);
    for (const Fitting& fitting : model.kit.fittings) addFitting(outside, fitting);

    const auto addBrakeLights = [&](MeshBuilder& mesh) {
        // Shifted before mirroring, 2 mm out, up and back, so that the lit lamps lie over the
        // unlit ones on both sides.
        const MeshBuilder::Transformed raised(mesh, {{decalLift / 2, decalLift / 2, -decalLift / 2}});
        tailLamps.addTo(mesh, brakeLamp);
    };
    return {.outside = outside.build(),
            .bonnet = buildBonnet(model, panels),
            .brakeLights = wholeOf(brakeLamp, addBrakeLights).build(),
            .exhaustFlash =
                wholeOf(brakeLamp, [&](MeshBuilder& mesh) { addFlames(mesh, model.kit, panels); }).build()};
}

float tyreEdge(const BodyShape& body, float axleZ) {
    // `openWheels`, when set, is the distance itself, the same for both axles; otherwise it
    // follows the body's width at the axle.
    return body.openWheels.value_or(stationAt(body, axleZ).halfWidth + body.flare);
}

}  // namespace cs
