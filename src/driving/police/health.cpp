/*
 * Keeps the player's health in a chase and wears it down while tagged colliders touch the trigger.
 * The trigger looks the container up by tag when it starts, and sends its damage through
 * `TakeDamage`, which redraws the number and makes the arrest. A touch costs its point at once and
 * starts a damage tick that rearms itself every second.
 */
#include "driving/police/health.h"

#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"

namespace cs {

namespace {

constexpr int touchDamage = 1;
constexpr int contactDamage = 2;  // A second.

}  // namespace

void HealthContainer::TakeDamage(int o) {
    i -= o;
    show();
    // Not a test for zero alone, because a tick takes two points and can step over it, from 1 to
    // -1.
    if (i <= 0) arrest();
}

void HealthContainer::show() {
    _myDream->setText(std::to_string(i));
}

void HealthContainer::arrest() {
    // The order matters. Emptying the queue drops the lines still waiting ahead of the arrest, and
    // closing must follow `say`, since a closed radio queues nothing.
    _Voices->CleanQueue();
    _Lose->setActive(true);
    _Voices->say(RadioLine::Arrest);
    _Voices->CloseContora();
}

void HealthPointsPoliceSystem::onStart() {
    const Ref<Object> holder = scene().findWithTag(TEXT_HP_TAG);
    if (!holder) return log().error("Объект с тегом {} не найден!", TEXT_HP_TAG);
    _healthConain = holder->get<HealthContainer>();
    if (!_healthConain) log().error("Объект с тегом {} не содержит компонента HealthContainer!", TEXT_HP_TAG);
}

void HealthPointsPoliceSystem::onTriggerEnter(Collider& other) {
    for (const std::string& tag : _tags) {
        if (tag != other.object().tag) continue;
        _healthConain->TakeDamage(touchDamage);
        hurtLater(other);
    }
}

void HealthPointsPoliceSystem::onTriggerExit(Collider& other) {
    if (std::ranges::count(_tags, other.object().tag) > 0) cancel("DamageTick");
}

void HealthPointsPoliceSystem::hurtLater(Ref<Collider> attacker) {
    after("DamageTick", 1, [this, attacker] { DamageTick(attacker); });
}

void HealthPointsPoliceSystem::DamageTick(Ref<Collider> attacker) {
    // A car that is removed while it touches never leaves, and would go on hurting.
    if (!attacker) return;
    _healthConain->TakeDamage(contactDamage);
    hurtLater(attacker);
}

}  // namespace cs
