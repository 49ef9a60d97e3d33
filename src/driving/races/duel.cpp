#include "driving/races/duel.h"

#include "common/keys.h"
#include "common/tags.h"
#include "driving/ai/sensors.h"
#include "driving/races/clocks.h"
#include "platform/physics/collider.h"
#include "platform/ui/text.h"

namespace cs {

namespace {

constexpr float scoresFrom = 10;  // mph.
constexpr int mediumBonus = 3;
constexpr int hardBonus = 6;

}  // namespace

void driftEnemy::onStart() {
    m_CarControll = object().get<CarController>();
    setScore(0);
    checkdifficulty();
}

void driftEnemy::checkdifficulty() {
    if (store().has(keys::easyMode)) return;
    if (store().has(keys::mediumMode)) {
        _count += mediumBonus;
    } else if (store().has(keys::hardMode)) {
        _count += hardBonus;
    } else {
        store().set(keys::easyMode, "standart of farm");
    }
}

// Two chains of ticks run from here. The maps' points are set for that.
void driftEnemy::onTriggerEnter(Collider& other) {
    if (other.object().tag != tags::driftZone) return;
    COUNTT();
    armTick();
}

void driftEnemy::onTriggerExit(Collider& other) {
    if (other.object().tag == tags::driftZone) cancel("COUNTT");
}

void driftEnemy::COUNTT() {
    if (m_CarControll->CurrentSpeed() >= scoresFrom) setScore(saturatingAdd(_drift_enemy, _count));
    armTick();
}

void driftEnemy::armTick() {
    after("COUNTT", _time, [this] { COUNTT(); });
}

void driftEnemy::setScore(int score) {
    _drift_enemy = score;
    _text->setNumber(score);
    store().set(keys::rivalScore, score);
}

void rivalfinish::onTriggerEnter(Collider& other) {
    if (other.object().tag == tags::rival) return other.object().get<MainEnemyScriptLinker>()->Finished();
    if (other.object().tag != tags::player) return;

    _finish->setActive(true);
    _scorePLY = store().get(keys::driftScore);
    _scoreDev = store().get(keys::rivalScore);
    _Results->setActive(true);
    after("results", 2, [this] { results(); });
}

void rivalfinish::results() {
    const bool won = _scorePLY >= _scoreDev;
    (won ? _Win : _Lose)->setActive(true);
    (won ? _2DEV : _1DEV)->setNumber(_scoreDev);
    (won ? _2PLY : _1PLY)->setNumber(_scorePLY);
}

void InactiveLosingWhenFinished::onEnable() {
    // At once, or a finish in the last second would be a time-out as well.
    for (const Ref<Object>& timer : _timers) {
        if (!timer) continue;
        timer->forEachInTree([](Object& part) {
            if (const Ref<timeer> countdown = part.get<timeer>()) countdown->stop();
        });
    }
    after("DestroyAll", 1, [this] { DestroyAll(); });
}

void InactiveLosingWhenFinished::DestroyAll() {
    for (const Ref<Object>& timer : _timers) {
        if (!timer) {
            log().warning("An entry of the list of timers is empty");
            continue;
        }
        timer->destroy();
        log().info("{} has been destroyed", timer->name);
    }
}

void lolyouaredoyehal::onTriggerEnter(Collider& other) {
    if (other.object().tag == tags::player) _results->setActive(true);
}

}  // namespace cs
