/*
 * Sets out groups of tumbleweeds from the `tumbleweeds` table of the world file. Each group is a
 * trigger sphere on the ground whose weeds are its children, switched off and listed in the zone's
 * `TrigForPlayerCar`. The weeds share one mesh, but each has its own body, collider and gust.
 */
#include "scenes/world/tumbleweeds.h"

#include "content/props/roaming.h"
#include "driving/traffic/passing.h"
#include "driving/traffic/world_objects.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"

namespace cs {

namespace {

// Metres and kilograms.
constexpr float radius = 0.7f;
constexpr float mass = 6;
constexpr float drag = 0.05f;  // Per second: they roll a long way.

Object& addTumbleweed(Object& group, Vec3 place, const Asset<Mesh>& mesh, float push) {
    Object& weed = group.addChild("tumbleweed", {place + axis::up * radius});
    auto& body = weed.add<RigidBody>();
    // The inertia below is per kilogram: 0.6 * 0.7 * 0.7 is about 0.29, between the 0.4 r² of a
    // solid ball and the 0.67 r² of a thin shell.
    body.mass = mass;
    // Nearly all of it is on the outside.
    body.inertiaPerKg = Vec3(0.6f * radius * radius);
    body.drag = drag;
    weed.add<Collider>(Collider::Sphere{radius}).friction = 1;
    weed.add<MeshRenderer>(mesh).castsShadow = false;

    // The wind blows east, and a little up, so that it bounds off.
    auto& gust = weed.add<MusorTestyoviy>();
    gust.forcik = push;
    // That is 0.7 m west of the centre and 0.28 m below it, so a push from there through the
    // centre goes east and up.
    gust.forcePointTransform = weed.addChild("gust from", {Vec3{-1, -0.4f, 0} * radius});
    return weed;
}

}  // namespace

void addTumbleweeds(Scene& scene, const WorldData& world) {
    const Data data = world.file["tumbleweeds"];
    const float spread = data["spread"].number(0, 200), reach = data["reach"].number(20, 1000);
    const float push = data["push"].number(0, 1000);
    const Asset<Mesh> mesh =
        scene.engine().assets().get<Mesh>("tumbleweed", [] { return buildTumbleweed(radius); });
    Random& random = scene.engine().random();

    for (const Data& group : data["groups"].items()) {
        const Vec2 at = readPlace(group["at"]);
        Object& zone = scene.create("tumbleweeds", {world.onGround(at)});
        auto& trigger = zone.add<Collider>(Collider::Sphere{reach});
        trigger.isTrigger = trigger.fixed = true;
        auto& passing = zone.add<TrigForPlayerCar>();
        for (int i = group["count"].integer(1, 20); i > 0; --i) {
            // Scattered over a square, not a disc: a spread of 50 covers 100 m by 100 m round
            // `at`.
            const Vec2 place = at + Vec2{random.range(-spread, spread), random.range(-spread, spread)};
            // The ground is looked up under each weed, not under the zone, so that it fits a
            // slope. The zone's position is taken off because a child's pose is relative to its
            // parent.
            Object& weed = addTumbleweed(zone, world.onGround(place) - zone.position(), mesh, push);
            weed.setActive(false);
            passing._objects.push_back(weed);
        }
    }
}

}  // namespace cs
