#include "driving/traffic/traffic_car.h"

#include "common/tags.h"
#include "driving/ai/sensors.h"
#include "driving/ai/waypoints.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"

namespace cs {

namespace {

constexpr float checkPeriod = 1;        // Seconds.
constexpr int patience = 20;            // Seconds of standing still.
constexpr float standing = 1;           // m/s.
constexpr float outOfSight = 120;       // Metres from the player's car.
constexpr float belowTheWorld = -1.5f;  // Metres of height: its middle under the sea.

}  // namespace

void TrafficCollision::onStart() {
    _car_script->m_Driving = true;
}

void TrafficCollision::onCollisionEnter(const Collision& collision) {
    if (collision.other.object().layer == layers::player) _car_script->m_Driving = false;
}

void TrafficMaterialChange::SelectRandomPaint() {
    RandomIndex = random().integer(0, newMaterial.count());
    const auto hasSlot = [this](const Ref<MeshRenderer>& renderer) {
        return renderer && materialIndex >= 0 &&
               static_cast<std::size_t>(materialIndex) < renderer->mesh->surfaces.size();
    };
    if (newMaterial.empty() || renderers.empty() || !std::ranges::all_of(renderers, hasSlot))
        return log().warning("Неверный индекс материала или у объекта недостаточно материалов.");
    for (const Ref<MeshRenderer>& renderer : renderers)
        renderer->materials[static_cast<std::size_t>(materialIndex)] = newMaterial[RandomIndex];
}

void CarCrash::onTriggerEnter(Collider& other) {
    if (!other.isTrigger && other.object().tag != tags::player) _Source->playOneShot(_soundEffect);
}

void TrafficCarBeep::onTriggerEnter(Collider& other) {
    if (other.object().tag == tags::player) _Source->playOneShot(_soundEffect);
}

void FollowsTracker::onStart() {
    object().get<AIDriver>()->SetTarget(object().get<WaypointProgressTracker>()->target);
}

void TrafficUpkeep::onStart() {
    player_ = scene().findWithTag(tags::playerCar);
    every("check", checkPeriod, checkPeriod, [this] { check(); });
}

void TrafficUpkeep::check() {
    const Vec3 place = object().position();
    if (place.y < belowTheWorld) return remove();
    if (!player_) return;

    const float distance = glm::distance(place, player_->position());
    if (leftBehindBeyond > 0 && distance > leftBehindBeyond) return remove();
    stillFor_ = object().get<RigidBody>()->speed() < standing ? stillFor_ + 1 : 0;
    if (stillFor_ >= patience && distance > outOfSight) remove();
}

void TrafficUpkeep::remove() {
    object().destroy();
    if (spawner) spawner->Spawn();
}

}  // namespace cs
