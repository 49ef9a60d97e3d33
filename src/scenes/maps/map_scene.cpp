/*
 * Turns a map's data file into a drivable scene, or into a still picture of it. The data, scenery,
 * collision pieces and pictures come from the engine's assets under names built from the map's,
 * and each has a builder for when it is not there yet. `addMap` hangs everything on one root
 * object, while `mapPicture` takes the same scenery through `sceneryOf` and stretches its detail
 * ranges.
 */
#include "scenes/maps/map_scene.h"

#include "common/tags.h"
#include "content/maps/map_scenery.h"
#include "content/maps/road.h"
#include "content/maps/sky.h"
#include "content/sounds/sounds.h"
#include "driving/races/route.h"
#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/picture.h"
#include "scenes/maps/petals.h"

namespace cs {
namespace {

using SolidPieces = std::vector<Asset<CollisionMesh>>;

constexpr float groundFriction = 0.6f;
// Far below the ground's 0.6, so a car that touches a barrier slides along it instead of being
// gripped.
constexpr float barrierFriction = 0.02f;
constexpr Size postcardSize{768, 432};
constexpr float postcardFarClip = 500;
constexpr float postcardDetailRange = 3;

// The unloading is inside the builder, so asking again for a map that is still held drops nothing.
// Scenery that is in use elsewhere stays too.
Asset<MapScenery> sceneryOf(Assets& assets, const MapData& map) {
    return assets.get<MapScenery>("maps/" + map.name, [&] {
        // Maps are too large to keep them all, so only the last one outlasts its use.
        assets.unloadUnused<MapScenery>();
        assets.unloadUnused<SolidPieces>();
        return buildScenery(map);
    });
}

/// A still is drawn once, and often through a long lens, so it can afford fine detail far away.
Asset<Scenery> inFinerDetail(Scenery scenery) {
    // A detail that ends at 100 ends at 300 in a still. The scenery came in by value, so the map's
    // own, shared copy keeps its ranges.
    const auto stretch = [](std::vector<Scenery::Detail>& details) {
        for (Scenery::Detail& detail : details) detail.upTo *= postcardDetailRange;
    };
    for (Scenery::Chunk& chunk : scenery.chunks) stretch(chunk.details);
    for (Scenery::Props& props : scenery.props) stretch(props.details);
    return makeAsset(std::move(scenery));
}

/// In pieces, so that a wheel or a car looks only at the ground and walls near it.
Object& addSolid(Object& root, const std::string& name, const MapData& map, Mesh (*build)(const Course&),
                 float friction) {
    constexpr float pieceSize = 60;  // Metres.
    // The name holds both the map and the part, such as "maps/port/ground", so the ground and the
    // barriers of one map do not get each other's pieces.
    const auto pieces = root.scene().engine().assets().get<SolidPieces>("maps/" + map.name + "/" + name, [&] {
        Mesh mesh = build(map.course);
        std::vector<Vec3> corners;
        // One corner for each vertex, in the same order, so the mesh's indices stay valid for the
        // corners.
        for (const Mesh::Vertex& vertex : mesh.vertices) corners.push_back(vertex.position);
        return CollisionMesh::inPieces(corners, mesh.indices, pieceSize);
    });
    Object& solid = root.addChild(name);
    for (const Asset<CollisionMesh>& piece : *pieces) {
        Collider& collider = solid.add<Collider>(piece);
        collider.fixed = true;
        collider.friction = friction;
    }
    return solid;
}

void addAmbience(Object& root, const Data& name) {
    AudioSource& source = root.add<AudioSource>();
    source.clip = sound(root.scene().engine().assets(), name.choice<Sound>({{"surf", Sound::Surf},
                                                                            {"birds", Sound::Birds},
                                                                            {"wind", Sound::Wind},
                                                                            {"harbour", Sound::Harbour}}));
    source.loop = true;
    source.playOnEnable = true;
}

}  // namespace

Asset<MapData> loadMap(Engine& engine, const std::string& name) {
    return engine.assets().get<MapData>(
        "maps/" + name, [&] { return MapData(name, engine.resources().data("maps/" + name)); });
}

Object& addMap(Scene& scene, const MapData& map) {
    Object& root = scene.create("map");
    const Asset<MapScenery> scenery = sceneryOf(scene.engine().assets(), map);
    root.add<SceneryRenderer>(scenery);
    for (const auto& [centre, size] : scenery->bulks) {
        root.addChild("bulk", centre).add<Collider>(Collider::Box{size}).fixed = true;
    }
    root.add<Sky>(buildSky(map.file["sky"]));
    root.add<Route>(map.centreLine, map.roadWidth);
    addSolid(root, "ground", map, buildDrivingSurface, groundFriction);
    // The layer goes on the object that holds the colliders, and tells the barriers from the
    // ground.
    addSolid(root, "barriers", map, buildBarrierWalls, barrierFriction).layer = layers::barrier;
    if (map.file.has("ambience")) addAmbience(root, map.file["ambience"]);
    if (map.file.has("petals")) addPetals(root, map.file["petals"].color());
    if (map.file.has("snow")) addSnowfall(root, map.file["snow"].color());
    return root;
}

Asset<Texture> mapPicture(Engine& engine, const MapData& map, const std::string& viewName) {
    Assets& assets = engine.assets();
    return assets.get<Texture>("maps/" + map.name + "/" + viewName, [&] {
        const Data postcard = map.file[viewName];
        const Vec3 from = postcard["from"].vec3();
        // The view runs from one point to the other: from (0, 2, 0) towards (0, 2, 10) gives the
        // direction (0, 0, 10). The two points therefore have to differ.
        const View view{.pose = {from, lookRotation(postcard["towards"].vec3() - from)},
                        .fieldOfView = postcard["fieldOfView"].number(10, 120),
                        .farClip = postcardFarClip};
        // This function runs later, when the picture is drawn, so `map` and `view` are copied into
        // it: a reference to the caller's map could dangle by then. `assets` is held by reference
        // and has to outlive the picture.
        return *makePicture(postcardSize, [&assets, map, view] {
            return Picture{.view = view,
                           .environment = buildSky(map.file["sky"]),
                           .scenery = inFinerDetail(*sceneryOf(assets, map))};
        });
    });
}

}  // namespace cs
