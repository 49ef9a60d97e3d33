#pragma once

#include "common/keys.h"
#include "driving/races/clocks.h"
#include "platform/scene/object.h"

namespace cs {

class Text;

/// The lowest results that win a winter challenge's first, second and third prize.
struct WinterLadder {
    int first, second, third;
};

inline constexpr WinterLadder distanceLadder{1750, 1500, 1250};  ///< Metres.
inline constexpr WinterLadder survivalLadder{120, 60, 30};       ///< Seconds.

/// A winter box, five candy bags, two candy bags, or money.
enum class WinterPlace { First, Second, Third, Other };

WinterPlace placeOf(const WinterLadder& ladder, int result);
void payWinterPrize(Store& store, WinterPlace place);

/// What the result panel of a winter challenge shows, and the record that it keeps.
class WinterResult : public Component {
public:
    Ref<Text> _seconds, _record;  ///< The result and the record.
    Ref<Object> _result;          ///< The result panel.
    int timer = 0;                ///< The result.
    int time_record = 0;          ///< The record, after the result.

protected:
    /// Keeps the record under `key`, shows the panel and pays by `ladder`. Returns the place won.
    WinterPlace settle(int result, StoreKey<int> key, const WinterLadder& ladder);
};

/// The notices of the four prizes, of which a result shows one.
struct WinterNotices {
    Ref<Object> _1stplace, _2ndplace, _3rdplace, _otherplace;

    void showNotice(WinterPlace place) const;
};

/// Measures how far the player's car is from this object, the start of the distance challenge.
class CheckDistance : public Component {
public:
    Ref<Object> _target;  ///< The player's car, found 3 s after the start.
    float distance = 0;
    int roundedDistance = 0;  ///< Metres, halves to even.
    Ref<Text> _text;
    float checkInterval = 1;  ///< Seconds.

    void StartCountning();

private:
    void onStart() override;
    void measure();
};

/// The distance challenge's result, 65 s after the start: the distance measured last.
class DistancePrizes : public WinterResult, public WinterNotices {
public:
    /// Seconds from the end of the start sequence, `startDelay` after the start, to the result.
    static constexpr int runTime = 60;

    Ref<CheckDistance> _script;

    void StartCount();
    void prizes();

private:
    void onStart() override;
};

/// Sends a copy of the enemy car in at the spawn point 10 s after the start, and then every 15 s, for as long
/// as the scene lasts.
class SpawnEnemyDerby : public Component {
public:
    Ref<Object> _spawner;
    Ref<Object> _original;  ///< The enemy car, switched off.

private:
    void onStart() override;
    void spawn();
};

/// Ten rams end a winter survival. On the player's car; each collider tagged `tags::rammer` that meets it is
/// a hit. The time survived is the stopwatch's.
class WinterHealth : public WinterResult {
public:
    Ref<TimeAttackCounting> _script;  ///< The stopwatch.
    int _health = 10;
    Ref<Text> _hp_text;

    bool over() const { return _health <= 0; }

protected:
    virtual void announce(WinterPlace) {}

private:
    void onStart() override;
    void onTriggerEnter(Collider& other) override;
    void show();
    void end();
};

/// The derby's health, which shows the notice of the prize won.
class TriggerHPDerby : public WinterHealth, public WinterNotices {
    void announce(WinterPlace place) override { showNotice(place); }
};

/// The police survival's health: the derby's, with no prize notices.
class PoliceChasingTrigger : public WinterHealth {};

}  // namespace cs
