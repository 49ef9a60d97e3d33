/*
 * Builds a coarse car from three lengths of body, a roof slab, a block of glass and one cylinder
 * per axle. Widths and heights are read from the model's own stations and roof line, so the
 * outline follows the detailed car. Parts that take the paint's tint are added first, and the rest
 * follow under a plain material with colours of their own.
 */
#include "content/cars/far_body.h"

#include "content/cars/panels.h"
#include "content/modelling/solids.h"

namespace cs {

namespace {

// The corners run so that the ring faces +z, which is why the calls below pass the rearward
// section first.
Ring sectionAt(const BodyShape& body, float z) {
    const BodyShape::Station at = stationAt(body, z);
    const float x = at.halfWidth;
    return {{x, at.floor, z}, {x, at.belt, z}, {-x, at.belt, z}, {-x, at.floor, z}};
}

float cabinHalfWidth(const CarModel& model) {
    // One width serves the whole cabin, taken at the middle of the car and drawn in from the
    // flanks.
    return stationAt(model.body, 0).halfWidth * 0.8f;
}

void addGlasshouse(MeshBuilder& mesh, const CarModel& model) {
    const std::vector<Vec2>& line = model.cabin.roof;
    // The roof line runs from the front foot to the rear one, so its second and second-last points
    // are the upper ends of the screens. Their x is a place along the car.
    const Vec2 front = line[1], back = line[line.size() - 2];
    // Drops the ends to the belt, so that the glass meets the simplified body without a gap.
    const auto foot = [&](Vec2 point) { return Vec2{point.x, stationAt(model.body, point.x).belt}; };
    const float halfWidth = cabinHalfWidth(model);
    addExtrusion(mesh, {foot(line.back()), back, front, foot(line.front())}, -halfWidth, halfWidth,
                 finishes::glass.color);
}

void addRoof(MeshBuilder& mesh, const CarModel& model, Color color) {
    constexpr float roofThickness = 0.06f;
    const std::vector<Vec2>& line = model.cabin.roof;
    const Vec2 front = line[1], back = line[line.size() - 2];
    mesh.box({0, std::max(front.y, back.y), (front.x + back.x) / 2},
             {2 * cabinHalfWidth(model), roofThickness, front.x - back.x}, color);
}

}  // namespace

Mesh buildFarBody(const CarModel& model) {
    const BodyShape& body = model.body;
    // Stripes and liveries come down to a band of their main colour.
    const bool banded = !model.kit.paintwork.empty();
    // From the car's middle to the near edge of a wheel arch, so the middle length lies between
    // the arches.
    const float door = body.halfWheelbase - body.archRadius;

    // The paint is the tint of its own slot, as on the full body, so that it can be changed the same way.
    MeshBuilder mesh;
    mesh.use(finishes::paint(model.palette.paint).material);
    addSkin(mesh, {sectionAt(body, body.stations.back().z), sectionAt(body, -door)}, colors::white);
    addSkin(mesh, {sectionAt(body, door), sectionAt(body, body.stations.front().z)}, colors::white);
    // On a banded car the middle and the roof stay out of the paint slot, so a change of tint
    // leaves their colour alone.
    if (!banded) {
        addSkin(mesh, {sectionAt(body, -door), sectionAt(body, door)}, colors::white);
        addRoof(mesh, model, colors::white);
    }
    mesh.use({});
    if (banded) {
        addSkin(mesh, {sectionAt(body, -door), sectionAt(body, door)}, model.palette.second);
        addRoof(mesh, model, model.palette.second);
    }
    addGlasshouse(mesh, model);
    for (const auto [z, radius] : body.axles()) {
        const float x = stationAt(body, z).halfWidth + body.flare;
        // One cylinder spans the car and shows as a wheel on either side. Its centre is one radius
        // up, so it rests on y = 0.
        mesh.cylinder({-x, radius, z}, {x, radius, z}, radius, radius, 6, finishes::hollow.color);
    }
    return mesh.build();
}

}  // namespace cs
