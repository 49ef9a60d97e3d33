/*
 * Builds the island's scenery, puts it into a scene, and sets up a drive on it. The painted land
 * and the ground's collision mesh come from the same facets, so what is seen is what is driven on.
 * These, the obstacles and the asphalt form one asset, from which `addWorld` makes the renderer
 * and the colliders. `addWorldDrive` adds the world, then the car, its recovery and its minimap.
 */
#include "scenes/world/world_scene.h"

#include <numeric>

#include "common/tags.h"
#include "content/maps/map_scenery.h"
#include "content/maps/sky.h"
#include "content/world/asphalt.h"
#include "content/world/land.h"
#include "content/world/world_dressing.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "scenes/kit/theme.h"
#include "scenes/world/world_minimap.h"

namespace cs {
namespace {

// Low, so that a car that scrapes along an obstacle slides on.
constexpr float obstacleFriction = 0.05f;
// Metres.
constexpr float deepWater = 0.8f;
constexpr float postRadius = 0.32f, postHeight = 7;
constexpr float carHeight = 2.2f;

struct WorldScenery : Scenery {
    Asset<CollisionMesh> ground;
    std::vector<Obstacle> obstacles;
};

// Keeps the order of the vertices, so that the mesh's own indices still fit; the `Frame` case
// needs that.
std::vector<Vec3> cornersOf(const Mesh& mesh) {
    std::vector<Vec3> corners;
    for (const Mesh::Vertex& vertex : mesh.vertices) corners.push_back(vertex.position);
    return corners;
}

// Facets share no corners here, so the indices simply count up: two triangles give six corners and
// the indices 0 to 5.
Asset<CollisionMesh> solidOf(const FacetSheet& land) {
    std::vector<Vec3> corners;
    for (const Facet& facet : land.facets()) corners.insert(corners.end(), facet.begin(), facet.end());
    std::vector<std::uint32_t> indices(corners.size());
    std::iota(indices.begin(), indices.end(), 0);
    return makeAsset(CollisionMesh(std::move(corners), std::move(indices)));
}

Asset<WorldScenery> sceneryOf(Assets& assets, const WorldData& world) {
    return assets.get<WorldScenery>("world", [&] {
        // Runs only when the island has to be built, and comes first, so that the unused scenery
        // of maps does not take up memory beside it.
        assets.unloadUnused<MapScenery>();
        const FacetSheet land = buildLand(world);
        auto [props, obstacles] = dressWorld(world, land);
        WorldScenery scenery{{paintLand(world, land), std::move(props)}, solidOf(land), std::move(obstacles)};
        std::ranges::move(buildAsphalt(world), std::back_inserter(scenery.chunks));
        return scenery;
    });
}

// The box is as wide and deep as the part of the mesh that a car can reach. A sign with a 1 m foot
// and a 4 m board above 2.2 m gets a box 1 m wide, and cars pass under the board's ends.
Collider& addBox(Object& object, const Mesh& mesh) {
    Bounds bounds;
    for (const Vec3 corner : cornersOf(mesh)) {
        if (corner.y < carHeight) bounds.include(corner);
    }
    // The loop left out the high corners, so the full height is put back here.
    bounds.max.y = mesh.bounds.max.y;
    return object.add<Collider>(Collider::Box{bounds.size()}, bounds.centre());
}

Collider& addCollider(Object& object, const Obstacle& obstacle) {
    const Mesh& mesh = *obstacle.mesh;
    switch (obstacle.form) {
        case Obstacle::Form::Box: return addBox(object, mesh);
        case Obstacle::Form::Hull: return object.add<Collider>(Collider::Hull{cornersOf(mesh)});
        case Obstacle::Form::Frame: {
            std::vector<Vec3> corners = cornersOf(mesh);
            // The scale goes into the corners here, whereas the box and the hull are given in the
            // mesh's own measure.
            for (Vec3& corner : corners) corner *= obstacle.placement.scale;
            return object.add<Collider>(makeAsset(CollisionMesh(std::move(corners), mesh.indices)));
        }
        case Obstacle::Form::Post: break;
    }
    // A camera should not duck in front of every trunk that passes.
    object.layer = layers::barrier;
    // The centre is 2.33 m up and half the height is 3.5 m, so the lower end lies over a metre
    // below the foot, and a car meets the straight side instead of the rounded end.
    return object.add<Collider>(Collider::Capsule{postRadius, postHeight}, axis::up * (postHeight / 3));
}

void addObstacle(Object& root, const Obstacle& obstacle) {
    const Scenery::Placement& placement = obstacle.placement;
    Object& object = root.addChild("obstacle", {placement.position, euler(0, placement.yaw, 0)});
    object.setLocalScale(Vec3(placement.scale));
    Collider& collider = addCollider(object, obstacle);
    collider.fixed = true;
    collider.friction = obstacleFriction;
}

}  // namespace

Asset<WorldData> loadWorld(Engine& engine) {
    return engine.assets().get<WorldData>("world",
                                          [&] { return WorldData(engine.resources().data("world")); });
}

Object& addWorld(Scene& scene, const WorldData& world) {
    Object& root = scene.create("world");
    const Asset<WorldScenery> scenery = sceneryOf(scene.engine().assets(), world);
    root.add<SceneryRenderer>(scenery);
    root.add<Sky>(buildSky(world.file["sky"]));
    root.addChild("ground").add<Collider>(scenery->ground).fixed = true;
    for (const Obstacle& obstacle : scenery->obstacles) addObstacle(root, obstacle);
    return root;
}

Drive addWorldDrive(Scene& scene, const Asset<WorldData>& world, const Pose& start, Retries retries) {
    addWorld(scene, *world);
    Drive drive = addDrive(scene, start, retries);
    // The lambda holds the asset by value, which keeps the world loaded for as long as the
    // recovery may ask for a lane. `deepWater` is a depth, so it is negated to give a height.
    drive.car.recovery->country = {[world](const Pose& car) { return world->nearestLane(car); }, -deepWater};
    drive.minimap = addMinimapFrame(drive.hud).add<WorldMinimap>(world);
    // `WorldMinimap` centres on the first marker, so the player's car has to be added before any
    // other.
    drive.minimap->markers.push_back({mapSpriteOf(drive), theme::accent});
    return drive;
}

}  // namespace cs
