/*
 * Stages a small scene by the road, in which a boulder rolls at a parked car and leaves it
 * flattened. The car, the boulder and the wreck are built up front, with the boulder and the wreck
 * switched off. A wide zone brings in the boulder, and a small trigger round the car holds the
 * ending, which is given all three objects. Car and wreck share one pose, so that one can take the
 * other's place.
 */
#include "scenes/world/story.h"

#include "common/tags.h"
#include "content/props/roaming.h"
#include "driving/ai/ai_chassis.h"
#include "driving/traffic/characters.h"
#include "driving/traffic/passing.h"
#include "driving/traffic/world_objects.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/scene.h"
#include "scenes/cars/car_looks.h"

namespace cs {

namespace {

constexpr const char* carBody = "pico";
constexpr Color stone = Color::hex(0x8e8a84);
// Metres and kilograms.
constexpr float boulderRadius = 1.7f;
constexpr float boulderMass = 2600;
constexpr Vec3 carSize{1.8f, 1.4f, 4.2f};
// The trigger is centred on the ground under the car. On level ground the boulder, 1.7 m in
// radius, touches it when its centre is just under 6 m away, before it reaches the car.
constexpr float endReach = 4.5f;
constexpr Vec3 flattened{1.1f, 0.38f, 1.03f};

// One key for both uses, so the rolling boulder and the one on the wreck are the same mesh.
Asset<Mesh> boulderMesh(Engine& engine) {
    return engine.assets().get<Mesh>("boulder", [] { return buildBoulder(boulderRadius, stone); });
}

Object& addParkedCar(Object& story, const Pose& place) {
    Object& car = story.addChild("his car", standingAt(place, aiChassis));
    addSharedCarLooks(car, *loadCar(story.scene().engine(), carBody, 0));
    // The car's origin is originHeight above the ground, so the box is shifted to rest on it. With
    // an originHeight of 0.5 its centre is 0.2 above the origin, and it spans 0 to 1.4 m from the
    // ground.
    auto& solid =
        car.add<Collider>(Collider::Box{carSize}, Vec3{0, carSize.y / 2 - aiChassis.originHeight, 0});
    solid.fixed = true;
    return car;
}

Object& addBoulder(Scene& scene, Vec3 place, Vec3 towards, float push) {
    Object& boulder = scene.create("boulder", {place + axis::up * boulderRadius});
    boulder.setActive(false);
    boulder.tag = tags::troll;
    auto& body = boulder.add<RigidBody>();
    body.mass = boulderMass;
    // A solid ball's.
    body.inertiaPerKg = Vec3(0.4f * boulderRadius * boulderRadius);
    body.angularDrag = 0.1f;
    boulder.add<Collider>(Collider::Sphere{boulderRadius}).friction = 0.9f;
    boulder.add<MeshRenderer>(boulderMesh(scene.engine()));

    auto& shove = boulder.add<MusorTestyoviy>();
    shove.forcik = push;
    // The direction from the car to the boulder, with the height dropped so that it is level. The
    // two places must differ on plan, or there is no direction to take.
    const Vec3 away = directionOf(atHeight(onPlan(boulder.position() - towards), 0));
    // A point on the boulder's surface, on the side away from the car. For a boulder 10 m along x
    // from the car it lies 1.7 m further along x. The boulder has no rotation yet, so its local
    // axes match the world's.
    shove.forcePointTransform = boulder.addChild("pushed from", {away * boulderRadius});
    return boulder;
}

/// What is left: the car, flattened under the boulder, smoking.
Object& addWreck(Object& story, const Pose& place) {
    Object& wreck = story.addChild("flattened car", standingAt(place, aiChassis));
    wreck.setActive(false);
    // The scaled parent sits on the ground, and the car inside is raised by originHeight again.
    // The car is therefore pressed down towards the ground, to 0.38 of its height, and not towards
    // its own middle.
    Object& squashed = wreck.addChild("squashed", {{0, -aiChassis.originHeight, 0}});
    squashed.setLocalScale(flattened);
    addSharedCarLooks(squashed.addChild("car", {{0, aiChassis.originHeight, 0}}),
                      *loadCar(story.scene().engine(), carBody, 0));
    // Only a mesh, with no body to roll off. Its centre is 0.75 of a radius above the wreck's
    // origin, so it sinks into the car and does not balance on top.
    wreck.addChild("boulder", {{0.2f, boulderRadius * 0.75f, -0.3f}, euler(20, 40, 0)})
        .add<MeshRenderer>(boulderMesh(story.scene().engine()));
    // Gravity points upwards here, so the smoke rises. At 12 puffs a second that last 3 s, about
    // 36 are in the air at once.
    auto& smoke = wreck.addChild("smoke", {{0, 0.6f, 1.6f}})
                      .add<ParticleSystem>(ParticleSettings{.rate = 12,
                                                            .lifetime = 3,
                                                            .box = {1, 0.3f, 0.6f},
                                                            .spread = 20,
                                                            .speed = 1.5f,
                                                            .gravity = {0, 0.6f, 0},
                                                            .drag = 0.5f,
                                                            .startSize = 0.8f,
                                                            .endSize = 4,
                                                            .startColor = Color::hex(0x6a6a6e, 0.6f),
                                                            .endColor = Color::hex(0x9a9aa0, 0)});
    smoke.play();
    // The full box of the car, but sunk: its centre is 0.3 m above the ground, so it reaches from
    // 0.4 m below to 1 m above.
    auto& solid = wreck.add<Collider>(Collider::Box{carSize}, Vec3{0, 0.3f - aiChassis.originHeight, 0});
    solid.fixed = true;
    return wreck;
}

}  // namespace

void addStory(Scene& scene, const WorldData& world) {
    const Data data = world.file["story"];
    const Vec3 carPlace = world.onGround(readPlace(data["car"]));
    const Pose parked{carPlace, euler(0, data["heading"].number(-360, 360), 0)};

    Object& story = scene.create("story");
    Object& car = addParkedCar(story, parked);
    Object& boulder = addBoulder(scene, world.onGround(readPlace(data["boulder"])), carPlace,
                                 data["push"].number(0, 100000));
    Object& wreck = addWreck(story, parked);

    Object& end = story.addChild("end", {carPlace});
    auto& trigger = end.add<Collider>(Collider::Sphere{endReach});
    trigger.isTrigger = trigger.fixed = true;
    auto& ending = end.add<ABSOULTETROLLING>();
    ending._BallTroll = boulder;
    ending._HimCar = car;
    ending._FinalOfStory = wreck;

    // The boulder comes down only when the player is near enough to see it.
    auto& zone =
        story.addChild("near", {carPlace}).add<Collider>(Collider::Sphere{data["reach"].number(20, 1000)});
    zone.isTrigger = zone.fixed = true;
    // Until then the boulder stays inactive, so it cannot roll off before the player comes.
    zone.object().add<TrigForPlayerCar>()._objects = {boulder};
}

}  // namespace cs
