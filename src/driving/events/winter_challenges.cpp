/*
 * Scores two kinds of winter challenge, one by distance and one by time survived, and settles both
 * the same way. CheckDistance keeps a rounded distance up to date, which DistancePrizes reads when
 * its time runs out. WinterHealth counts hits down and reads the stopwatch when none are left.
 * Either number goes through `settle`, which updates the stored record, fills the panel, and turns
 * the number into a place and the place into a prize.
 */
#include "driving/events/winter_challenges.h"

#include <cmath>

#include "common/tags.h"
#include "driving/ai/sensors.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"
#include "platform/ui/text.h"

namespace cs {

namespace {

constexpr float findCarAfter = 3;              // Seconds.
constexpr float prizesCountFrom = startDelay;  // Seconds; the result comes `runTime` later.
constexpr float firstEnemyAfter = 10;
constexpr float enemiesEvery = 15;

constexpr int bigBagPrize = 5;
constexpr int smallBagPrize = 2;
constexpr int moneyPrize = 2500;

}  // namespace

// Tested from the top down, so a ladder must descend. Reaching a bound is enough: on 1750, 1500
// and 1250, a result of 1500 is Second and 1249 is Other.
WinterPlace placeOf(const WinterLadder& ladder, int result) {
    if (result >= ladder.first) return WinterPlace::First;
    if (result >= ladder.second) return WinterPlace::Second;
    if (result >= ladder.third) return WinterPlace::Third;
    return WinterPlace::Other;
}

void payWinterPrize(Store& store, WinterPlace place) {
    switch (place) {
        case WinterPlace::First: store.add(keys::winterBoxes, 1); break;
        case WinterPlace::Second: store.add(keys::candyBags, bigBagPrize); break;
        case WinterPlace::Third: store.add(keys::candyBags, smallBagPrize); break;
        case WinterPlace::Other: store.add(keys::cash, moneyPrize); break;
    }
}

WinterPlace WinterResult::settle(int result, StoreKey<int> key, const WinterLadder& ladder) {
    timer = result;
    time_record = store().get(key);
    // A tie writes nothing. With 1400 stored, a result of 1500 replaces it; with 1600 stored, the
    // panel shows 1600 as the record beside the 1500.
    if (time_record < result) {
        time_record = result;
        store().set(key, result);
    }
    _record->setNumber(time_record);
    _seconds->setNumber(timer);
    _result->setActive(true);
    const WinterPlace place = placeOf(ladder, result);
    payWinterPrize(store(), place);
    return place;
}

void WinterNotices::showNotice(WinterPlace place) const {
    // In the order of `WinterPlace`, whose values are the indices here. Reordering one without the
    // other would show the wrong notice.
    const Ref<Object> notices[] = {_1stplace, _2ndplace, _3rdplace, _otherplace};
    notices[static_cast<int>(place)]->setActive(true);
}

void CheckDistance::onStart() {
    after("StartCountning", findCarAfter, [this] { StartCountning(); });
}

void CheckDistance::StartCountning() {
    _target = findPlayerCar(*this);
    // With no car found, measuring never begins and `roundedDistance` keeps its 0, which ranks as
    // Other.
    if (!_target) return;
    every("measure", 0, checkInterval, [this] { measure(); });
}

void CheckDistance::measure() {
    if (!_target) return log().warning("Целевой объект (_target) не задан!");
    distance = glm::distance(object().position(), _target->position());
    // Rounding can decide a prize: 1749.5 becomes 1750 and wins first place, while 1500.5 becomes
    // 1500.
    roundedDistance = static_cast<int>(std::nearbyint(distance));
    _text->setNumber(roundedDistance);
}

void DistancePrizes::onStart() {
    after("StartCount", prizesCountFrom, [this] { StartCount(); });
}

void DistancePrizes::StartCount() {
    after("prizes", runTime, [this] { prizes(); });
}

void DistancePrizes::prizes() {
    showNotice(settle(_script->roundedDistance, keys::distanceRecord, distanceLadder));
}

void SpawnEnemyDerby::onStart() {
    every("spawn", firstEnemyAfter, enemiesEvery, [this] { spawn(); });
}

void SpawnEnemyDerby::spawn() {
    Object& enemy = scene().copy(*_original, _spawner->pose());
    enemy.setActive(true);
}

void WinterHealth::onStart() {
    show();
}

void WinterHealth::onTriggerEnter(Collider& other) {
    // Hits after the last one are ignored, so the prize is not paid again.
    if (over() || other.object().tag != tags::rammer) return;
    --_health;
    show();
    if (over()) end();
}

void WinterHealth::show() {
    _hp_text->setNumber(_health);
}

void WinterHealth::end() {
    _script->_AAAAA();
    // `settle` pays before `announce` runs, so a class that announces nothing still pays.
    announce(settle(_script->_int_timer, keys::derbyRecord, survivalLadder));
}

}  // namespace cs
