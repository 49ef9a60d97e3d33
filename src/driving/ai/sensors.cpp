/*
 * Feeds a driver from triggers, collisions and one delayed search. The two feelers make the car
 * back up, one through the driver's m_Reverse flag and the other through a timed GoBack, while the
 * finder supplies the target.
 */
#include "driving/ai/sensors.h"

#include "common/tags.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"

namespace cs {

namespace {

// Seconds.
constexpr float clearingTime = 1;
constexpr float backingTime = 3;
constexpr float searchDelay = 2;

bool taggedAnyOf(const Collider& collider, std::initializer_list<std::string_view> tags) {
    return std::ranges::count(tags, collider.object().tag) > 0;
}

// Decided by exclusion: an untagged collider counts as scenery, and so does one tagged playerCar.
bool isScenery(const Collider& collider) {
    return !taggedAnyOf(collider, {tags::player, tags::driftZone, tags::finish});
}

}  // namespace

Ref<Object> findPlayerCar(const Component& seeker) {
    const Ref<Object> car = seeker.scene().findWithTag(tags::playerCar);
    if (car) {
        seeker.log().info("Объект с тегом 'PlayerCar' найден: {}", car->name);
    } else {
        seeker.log().error("Объект с тегом 'PlayerCar' не найден! Проверьте его наличие в сцене.");
    }
    return car;
}

void helper::onTriggerEnter(Collider& other) {
    carAIControl->m_Reverse = isScenery(other);
}

void helper::onTriggerExit(Collider& other) {
    if (!isScenery(other)) return TP();
    after("TP", clearingTime, [this] { TP(); });
}

void EnemyReverseChecker::onTriggerEnter(Collider& other) {
    // Stricter than isScenery: triggers and the player's car do not make the rival back up.
    if (other.isTrigger || taggedAnyOf(other, {tags::player, tags::playerCar, tags::driftZone})) return;
    _script->GoBack(backingTime);
    log().info("Reverse");
}

void CollisionResistance::setDrag(const Collision& collision, float drag) {
    // Leaving contact sets the drag to 0, not to an earlier value, so a car with this component
    // should have no drag of its own.
    if (collision.other.object().tag == tags::player) rb->drag = drag;
}

void PlayerCarFinder::onStart() {
    after("FindTargetObject", searchDelay, [this] { FindTargetObject(); });
}

void PlayerCarFinder::FindTargetObject() {
    _target = findPlayerCar(*this);
    if (!_target) return;
    // On failure _target still holds the car that was found; only the driver goes without it.
    if (!aimAt(_target)) return log().error("WaypointProgressTracker не назначен в инспекторе!");
    log().info("Цель успешно установлена.");
}

bool FindTarget::aimAt(const Ref<Object>& car) {
    if (!_script) return false;
    _script->m_Target = car;
    return true;
}

}  // namespace cs
