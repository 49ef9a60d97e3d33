/*
 * Adds the solid parts that are bolted to a car's bodywork to a mesh. Their places come from
 * `Panels`: the front end of its rail, its hem, and points looked up on its surfaces, so the parts
 * follow the shape of the body. Apart from the plate, they are modelled on the right side alone
 * and count on the caller to mirror them. Forwards is positive z, and the hem runs from nose to
 * tail.
 */
#include "content/cars/body_parts.h"

#include "content/cars/wing.h"
#include "content/modelling/lettering.h"
#include "content/modelling/solids.h"

namespace cs {
namespace {

constexpr float lowestPart = 0.09f;  ///< Metres above the road, before the body is lowered.

void addMirror(MeshBuilder& mesh, const Panels& panels, const Finish& paint) {
    const Vec3 foot = panels.rail.front() + Vec3(0, 0.02f, -0.2f);
    const Vec3 head = foot + Vec3(0.17f, 0.07f, -0.03f);
    mesh.use(paint.material);
    addSkin(mesh,
            {bevelledRing(head, {0.18f, 0.105f}, 0.025f),
             bevelledRing(head + Vec3(-0.015f, -0.005f, 0.085f), {0.12f, 0.055f}, 0.02f)},
            paint.color);
    mesh.use(finishes::glass.material);
    Ring glass = bevelledRing(head - Vec3(0, 0, 0.003f), {0.155f, 0.08f}, 0.02f);
    // Reversing the winding turns the glass to face backwards, towards the driver.
    std::ranges::reverse(glass);
    mesh.polygon(glass, Color::hex(0xa8c4e0));
    mesh.use(finishes::trim.material);
    mesh.cylinder(foot, head + Vec3(-0.04f, -0.03f, 0.035f), 0.035f, 0.022f, 4, finishes::trim.color);
}

void addScoop(MeshBuilder& mesh, const BodyKit::Scoop& scoop, const Panels& panels, const Finish& paint) {
    const float half = scoop.size.x / 2, tailZ = scoop.z - scoop.size.z;
    // The height is read at the scoop's outer edge and sunk by 5 mm, so that no gap shows under
    // its side where the panel curves down.
    const Vec3 mouth{0, panels.heightAt({half, scoop.z}) - 0.005f, scoop.z};
    const Vec3 tail{0, panels.heightAt({half, tailZ}) - 0.005f, tailZ};
    const auto section = [](Vec3 base, float width, float height) {
        return std::vector{base + Vec3(width, 0, 0), base + Vec3(width * 0.8f, height, 0),
                           base + Vec3(0, height, 0)};
    };
    const float height = scoop.size.y;
    Shell({section(mouth, half, height), section(blend(mouth, tail, 0.45f), half, height * 0.8f),
           section(tail, half * 0.9f, 0)})
        .addTo(mesh, paint);
    // The first row shrinks to a point on the centre line, so this is a flat, dark fan that fills
    // the mouth.
    Shell({section(mouth, 0, 0), section(mouth, half, height)}).addTo(mesh, finishes::hollow);
}

/// The scoops that are either ahead of the windscreen or not.
void addScoops(MeshBuilder& mesh, const CarModel& model, const Panels& panels, bool ahead) {
    for (const BodyKit::Scoop& scoop : model.kit.scoops) {
        if ((scoop.z > panels.rail.front().z) == ahead)
            addScoop(mesh, scoop, panels, finishes::paint(model.palette.paint));
    }
}

/// A blade along `hem` that stands out by `jut`.
void addBlade(MeshBuilder& mesh, const CarModel& model, const std::vector<Vec3>& hem, float jut) {
    const float axle = model.body.halfWheelbase;
    Shell::Grid blade;
    for (const Vec3 point : hem) {
        // Between the axles the clamp leaves a z of 0, and the blade juts straight sideways;
        // beyond them it fans out around the axle's middle. With the axle at 1.3, a point at x 0.6
        // and z 2.1 moves 0.03 out and 0.04 forwards for a jut of 0.05.
        const Vec3 edge = point + directionOf({point.x, 0, point.z - std::clamp(point.z, -axle, axle)}) * jut;
        // The blade reaches down to `lowestPart`, but is at least 2 cm deep and at most 4.5 cm: an
        // edge at 0.12 ends at 0.09, one at 0.2 at 0.155, and one at 0.1 at 0.08.
        const Vec3 foot{edge.x, std::max(edge.y - 0.045f, std::min(lowestPart, edge.y - 0.02f)), edge.z};
        blade.push_back({foot, edge, point + Vec3(0, 0.05f, 0)});
    }
    Shell(blade).addTo(mesh, model.kit.lip);
}

void addSplitterAndSkirts(MeshBuilder& mesh, const CarModel& model, const Panels& panels) {
    const BodyShape& body = model.body;
    const auto hemAt = [&](float z) {
        const BodyShape::Station station = stationAt(body, z);
        return Vec3(station.halfWidth - body.tuck[0], station.floor, z);
    };
    // The larger of arch and wheel sets where the blades stop, so that none crosses a wheel.
    const float opening = std::max(body.archRadius, std::ranges::max(body.wheelRadii));
    const float outer = body.halfWheelbase + opening, inner = body.halfWheelbase - opening;
    // Both lists must run from front to back, as the hem does: the nose gets its end by the arch
    // last, the tail gets it first.
    std::vector<Vec3> nose, tail{hemAt(-outer)};
    for (const Vec3 point : panels.hem) {
        if (std::abs(point.z) > outer) (point.z > 0 ? nose : tail).push_back(point);
    }
    nose.push_back(hemAt(outer));
    addBlade(mesh, model, nose, model.kit.splitter);
    addBlade(mesh, model, {hemAt(inner), hemAt(0), hemAt(-inner)}, model.kit.splitter);
    addBlade(mesh, model, tail, model.kit.splitter / 2);
}

void addDiffuser(MeshBuilder& mesh, int fins, const Panels& panels) {
    const Vec2 tail{panels.hem.back().z, panels.hem.back().y};
    const float depth = std::clamp(tail.y - lowestPart, 0.01f, 0.08f);
    const Outline fin{tail + Vec2(-0.035f, 0.09f), tail + Vec2(0.4f, 0), tail + Vec2(0.4f, -depth),
                      tail + Vec2(-0.02f, -depth)};
    for (int i = 0; i < fins; ++i) {
        // Three fins stand at 0.07, 0.21 and 0.35, a spacing of 0.14 that carries on across the
        // centre line once mirrored.
        const float x = 0.42f * (i + 0.5f) / fins;
        addSlab(mesh, {fin, x - 0.01f, x + 0.01f, finishes::trim});
    }
}

// Looks up the rear wall at this x and y; where there is none, the end of the hem gives the z.
Vec3 tailPoint(const Panels& panels, Vec2 at) {
    return {at, panels.walls.pointAt(CarView::Rear, at).value_or(panels.hem.back()).z};
}

/// At the pipe's mouth, facing backwards.
Pose mouthOf(const BodyKit::Exhaust& exhaust, const Panels& panels) {
    // The half turn makes local z run backwards, so negative z reaches into the body: of a pipe's
    // 14 cm, 7 show behind the tail and 7 are inside.
    return {tailPoint(panels, exhaust.at) - Vec3(0, 0, 0.07f), euler(0, 180, 0)};
}

void addExhaust(MeshBuilder& mesh, const BodyKit::Exhaust& exhaust, const Panels& panels) {
    const MeshBuilder::Transformed atMouth(mesh, mouthOf(exhaust, panels));
    const Color steel = finishes::chrome.color;
    const float bore = exhaust.radius * 0.76f;
    mesh.use(finishes::chrome.material);
    addLathe(mesh, {{exhaust.radius, -0.14f}, {exhaust.radius, 0, steel}, {bore, 0, steel}}, 8);
    mesh.use(finishes::hollow.material);
    addLathe(mesh, {{bore, 0}, {0, -0.02f, finishes::hollow.color}}, 8);
}

}  // namespace

void addSlab(MeshBuilder& mesh, const Slab& slab) {
    mesh.use(slab.finish.material);
    addExtrusion(mesh, slab.outline, slab.fromX, slab.toX, slab.finish.color);
}

void addPartsInView(MeshBuilder& mesh, const CarModel& model, const Panels& panels) {
    addMirror(mesh, panels, finishes::paint(model.palette.paint));
    addScoops(mesh, model, panels, true);
}

void addPartsOutOfView(MeshBuilder& mesh, const CarModel& model, const Panels& panels) {
    addScoops(mesh, model, panels, false);
    if (model.kit.wing) addWing(mesh, *model.kit.wing, model.palette, panels);
    if (model.kit.splitter > 0) addSplitterAndSkirts(mesh, model, panels);
    addDiffuser(mesh, model.kit.diffuserFins, panels);
    for (const BodyKit::Exhaust& exhaust : model.kit.exhausts) addExhaust(mesh, exhaust, panels);
}

// Belongs on the finished whole: mirroring would add the text a second time, back to front.
void addNumberPlate(MeshBuilder& mesh, const BodyKit::Plate& plate, const Panels& panels) {
    const MeshBuilder::Transformed onTail(mesh, {tailPoint(panels, {0, plate.y}) - Vec3(0, 0, 0.02f)});
    mesh.use(finishes::trim.material);
    mesh.box({0, 0, 0.02f}, {0.44f, 0.125f, 0.03f}, colors::white);
    for (const Stroke& stroke : lettering(plate.text, {}, 0.07f))
        addStroke(mesh, stroke, 0.016f, finishes::trim.color);
}

void addFlames(MeshBuilder& mesh, const BodyKit& kit, const Panels& panels) {
    constexpr Color core = Color::hex(0xfff4c0), fire = Color::hex(0xffa030, 0.9f),
                    tip = Color::hex(0xff6a14, 0.85f);
    for (const BodyKit::Exhaust& exhaust : kit.exhausts) {
        const MeshBuilder::Transformed atMouth(mesh, mouthOf(exhaust, panels));
        const float radius = exhaust.radius;
        mesh.use(finishes::lit);
        addLathe(mesh, {{radius * 0.7f, 0}, {radius, 0.08f, Color::hex(0x9cc8ff)}, {0, 0.34f, core}}, 6);
        mesh.use({.shading = Material::Shading::Unlit, .blend = Material::Blend::Additive});
        // An additive sheath around the core: for a pipe of radius 0.04 it swells to 0.084 at 20
        // cm and closes at 70 cm, twice the core's length.
        addLathe(mesh,
                 {{radius, 0}, {radius * 2.1f, 0.2f, fire}, {radius * 1.4f, 0.4f, fire}, {0, 0.7f, tip}}, 7);
    }
}

}  // namespace cs
