#include "content/cars/far_body.h"

#include "content/cars/panels.h"
#include "content/modelling/solids.h"

namespace cs {

namespace {

Ring sectionAt(const BodyShape& body, float z) {
    const BodyShape::Station at = stationAt(body, z);
    const float x = at.halfWidth;
    return {{x, at.floor, z}, {x, at.belt, z}, {-x, at.belt, z}, {-x, at.floor, z}};
}

void addCabin(MeshBuilder& mesh, const CarModel& model, Color roofColor) {
    constexpr float roofThickness = 0.06f;
    const std::vector<Vec2>& line = model.cabin.roof;
    const Vec2 front = line[1], back = line[line.size() - 2];
    const auto foot = [&](Vec2 point) { return Vec2{point.x, stationAt(model.body, point.x).belt}; };
    const float halfWidth = stationAt(model.body, 0).halfWidth * 0.8f;
    addExtrusion(mesh, {foot(line.back()), back, front, foot(line.front())}, -halfWidth, halfWidth,
                 finishes::glass.color);
    mesh.box({0, std::max(front.y, back.y), (front.x + back.x) / 2},
             {2 * halfWidth, roofThickness, front.x - back.x}, roofColor);
}

}  // namespace

Mesh buildFarBody(const CarModel& model) {
    const BodyShape& body = model.body;
    const Color paint = model.palette.paint;
    // Stripes and liveries come down to a band of their main colour.
    const Color middle = model.kit.paintwork.empty() ? paint : model.palette.second;
    const float door = body.halfWheelbase - body.archRadius;

    MeshBuilder mesh;
    addSkin(mesh, {sectionAt(body, body.stations.back().z), sectionAt(body, -door)}, paint);
    addSkin(mesh, {sectionAt(body, -door), sectionAt(body, door)}, middle);
    addSkin(mesh, {sectionAt(body, door), sectionAt(body, body.stations.front().z)}, paint);
    addCabin(mesh, model, middle);
    for (const auto [z, radius] : body.axles()) {
        const float x = stationAt(body, z).halfWidth + body.flare;
        mesh.cylinder({-x, radius, z}, {x, radius, z}, radius, radius, 6, finishes::hollow.color);
    }
    return mesh.build();
}

}  // namespace cs
