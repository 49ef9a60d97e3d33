#include "driving/traffic/spawners.h"

#include "common/keys.h"
#include "common/tags.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"

namespace cs {

namespace {

constexpr float spawnDelay = 1;  // Seconds.

/// A switched-on copy of `original` where `spawn` stands.
Object& copyAt(const Object& original, const Object& spawn) {
    Object& copy = original.scene().copy(original, spawn.pose());
    copy.setActive(true);
    return copy;
}

}  // namespace

void RandomSelectMenu::onStart() {
    if (_cars.empty()) return log().warning("No traffic cars");
    if (!store().has(keys::trafficOff)) Spawn();
}

void RandomSelectMenu::Spawn() {
    after("m_spawn", spawnDelay, [this] { m_spawn(); });
}

void RandomSelectMenu::m_spawn() {
    if (!_canSpawn) return;
    RandomIndex = random().integer(0, _cars.count());
    Object& original = *_cars[RandomIndex];
    log().info("Selected car for spawning: {}", original.name);
    Object& car = copyAt(original, *_spawn);
    original.setActive(false);
    log().info("Original car deactivated: {}", original.name);
    spawned(car);
}

void DestroyTrafficCarsWhen::onTriggerEnter(Collider& other) {
    if (other.object().layer != layers::traffic) return;
    // A car's collider may lie on a child of it.
    const Ref<RigidBody> body = other.attachedBody();
    (body ? body->object() : other.object()).destroy();
    _traffic_script->Spawn();
    log().info("Traffic car entered the trigger");
}

void RandomSelected::onStart() {
    if (_cars.empty()) log().warning("No traffic cars");
}

void RandomSelected::onTriggerEnter(Collider& other) {
    if (other.object().tag == tags::player) Spawn();
}

void RandomSelected::Spawn() {
    after("Spawn_Debug", spawnDelay, [this] { Spawn_Debug(); });
}

void RandomSelected::Spawn_Debug() {
    if (_cannotSpawn || _cars.empty()) return;
    Object& original = *_cars[random().integer(0, _cars.count())];
    log().info("Selected car for spawning: {}", original.name);
    Object& car = copyAt(original, *_spawn);
    if (isPrefabCars) {
        WaypointProgressTracker& tracker = *car.get<WaypointProgressTracker>();
        tracker.circuit = Waypoint;
        tracker.startIndex = StartId;
    } else {
        original.setActive(false);
    }
    _cannotSpawn = true;
    after("EnableSpawner", static_cast<float>(timeTocannotSpawn), [this] { EnableSpawner(); });
    log().info("Original car deactivated: {}", original.name);
    spawned(car);
}

}  // namespace cs
