#pragma once

#include "driving/ai/car_controller.h"
#include "driving/races/judging.h"

// How a duel is scored and decided.

namespace cs {

/// The rival's scoring. At 10 mph or more it earns `_count` as it enters a drift zone, and then twice that
/// every half second until it leaves one.
class driftEnemy : public Component {
public:
    static constexpr float _time = 0.5f;  ///< Seconds between ticks.

    int _drift_enemy = 0;  ///< The score.
    Ref<Text> _text;
    int _count = 0;  ///< Points a tick.

    /// Raises `_count` on medium and hard.
    void checkdifficulty();
    /// Scores a tick and keeps ticking.
    void COUNTT();

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    void onStart() override;
    void setScore(int score);
    void armTick();

    Ref<CarController> m_CarControll;
};

/// A duel's finish line. It stops the rival, and judges the scores as they stand when the player crosses.
class rivalfinish : public ScoreJudge {
public:
    Ref<Object> _finish, _Results;  ///< Shown at the crossing.

    void onTriggerEnter(Collider& other) override;

private:
    void onEnable() override { _Results->setActive(false); }
};

/// Stops the countdowns in `_timers` when it is enabled, and destroys those objects a second later.
class InactiveLosingWhenFinished : public ClockCleanUp {
    void onEnable() override;
    void remove(Object& timer) override { timer.destroy(); }
};

/// A trigger that shows `_results` when the player's car enters it.
class lolyouaredoyehal : public Component {
public:
    Ref<Object> _results;

    void onTriggerEnter(Collider& other) override;
};

}  // namespace cs
