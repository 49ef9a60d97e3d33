/*
 * Builds the ground and walls of test scenes as fixed strips of triangles, which differ only in
 * their corners, and traces lines of points along a road.
 */
#include "support/test_track.h"

#include "platform/scene/scene.h"

namespace cs {

namespace {

/// A fixed mesh in which each three corners in a row make a triangle.
Collider& addStrip(Object& object, const std::vector<Vec3>& corners) {
    std::vector<std::uint32_t> indices;
    for (std::uint32_t i = 2; i < corners.size(); ++i) indices.insert(indices.end(), {i - 2, i - 1, i});
    auto& collider = object.add<Collider>(makeAsset(CollisionMesh(corners, indices)));
    collider.fixed = true;
    return collider;
}

}  // namespace

Collider& addGround(Scene& scene, const Pose& pose, float reach) {
    return addStrip(scene.create("ground", pose),
                    {{-reach, 0, -reach}, {reach, 0, -reach}, {-reach, 0, reach}, {reach, 0, reach}});
}

Collider& addWall(Scene& scene, const std::vector<Vec3>& line) {
    std::vector<Vec3> corners;
    // The foot lies a metre below the line and the top three metres above it.
    for (const Vec3 point : line) corners.insert(corners.end(), {point - axis::up, point + axis::up * 3.0f});
    return addStrip(scene.create("wall"), corners);
}

std::vector<Vec3> lineAlong(const std::vector<Stretch>& stretches, Pose start) {
    std::vector<Vec3> points{start.position};
    for (const Stretch& stretch : stretches) {
        const float pieces = std::ceil(stretch.length / 3);
        const Pose halfTurn{{}, euler(0, stretch.turn / pieces / 2, 0)};
        for (int piece = 0; piece < pieces; ++piece) {
            // Turning half before and half after the step makes each piece a chord of the bend. A
            // stretch of 6 m and 90 degrees gives two 3 m steps, headed 22.5 and 67.5 degrees off
            // the start.
            start = start * halfTurn * Pose{axis::forward * (stretch.length / pieces)} * halfTurn;
            points.push_back(start.position);
        }
    }
    return points;
}

}  // namespace cs
