/*
 * Scores a rival's drifting and brings the duel to its result when the player crosses the finish.
 * The two sides meet in the store: the rival writes its score there at every change, and the
 * finish reads it once. Other triggers and clean-up show the results and stop the countdowns.
 */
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
    // Also overwrites the score that an earlier duel left in the store.
    setScore(0);
    checkdifficulty();
}

void driftEnemy::checkdifficulty() {
    if (store().has(keys::easyMode)) return;
    if (store().has(keys::mediumMode)) {
        // Raises the points per tick, not the score: a `_count` of 10 becomes 13, or 16 on hard.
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
    // Scores at once and arms the first chain; the next line arms the second. At 10 points a tick,
    // a fast car gets 10 on entry and then 20 every `_time` seconds.
    COUNTT();
    armTick();
}

void driftEnemy::onTriggerExit(Collider& other) {
    if (other.object().tag == tags::driftZone) cancel("COUNTT");
}

void driftEnemy::COUNTT() {
    // A slow car misses the points but keeps ticking, so it scores again once it is fast enough.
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
    // The rival's crossing is passed on to its own script and does not open the results here.
    if (other.object().tag == tags::rival) return other.object().get<MainEnemyScriptLinker>()->Finished();
    if (other.object().tag != tags::player) return;

    _finish->setActive(true);
    // A snapshot: points the rival scores after this moment do not change `_scoreDev`.
    _scoreDev = store().get(keys::rivalScore);
    judge();
    _Results->setActive(true);
}

void InactiveLosingWhenFinished::onEnable() {
    // At once, or a finish in the last second would be a time-out as well.
    for (const Ref<Object>& timer : _timers) {
        if (!timer) continue;
        // The countdown may sit on any object below the listed one.
        timer->forEachInTree([](Object& part) {
            if (const Ref<timeer> countdown = part.get<timeer>()) countdown->stop();
        });
    }
    ClockCleanUp::onEnable();
}

void lolyouaredoyehal::onTriggerEnter(Collider& other) {
    if (other.object().tag == tags::player) _results->setActive(true);
}

}  // namespace cs
