#pragma once

#include <array>

#include "common/car_class.h"
#include "platform/scene/event.h"
#include "platform/scene/object.h"

// What sets a duel up: the rival, its look and the countdown.

namespace cs {

/// Draws the rival from the chosen class when the scene starts, and sets it down on the grid.
class randomrivalselect : public Component {
public:
    /// By `CarClass`. They are switched off, and all go once one has been copied.
    std::array<List<Ref<Object>>, std::size(carClasses)> templates;
    Ref<Object> _spawn;

    Event<Object&> onSpawned;  ///< Before the rival starts.

    void select(CarClass carClass);
    void Select_D() { select(CarClass::D); }
    void Select_C() { select(CarClass::C); }
    void Select_B() { select(CarClass::B); }
    void Select_A() { select(CarClass::A); }
    void Select_S() { select(CarClass::S); }

    void DestroyAll();

private:
    void onStart() override;
};

/// Shows one of a rival's three looks, drawn afresh each time it is enabled.
class randomTuning : public Component {
public:
    Ref<Object> _style_1, _style_2, _style_3;

private:
    void onEnable() override;
};

/// Shows `_enemy` for the scene's first four seconds.
class EnemyStart : public Component {
public:
    Ref<Object> _enemy;

    void start_figa() { _enemy->setActive(false); }

private:
    void onStart() override;
};

/// Objects that each hold a countdown, from very easy to very hard.
using TimerPresets = std::array<Ref<Object>, 5>;

/// Which of the `TimerPresets` a player of that rating gets.
std::size_t timerGrade(int rating);

/// A duel's start sequence: shows the start animation until the cars may go, and then starts the countdown
/// that the rating calls for.
class podgotovkarivals : public Component {
public:
    Ref<Object> _ANIMKA;  ///< The start animation.
    TimerPresets _time;   ///< If one is missing, the race never starts.
    int _rate = 0;

    void staart();

private:
    void onStart() override;
};

/// As soon as it is created, switches on the preset that the rating calls for and destroys the others.
class complication : public Component {
public:
    TimerPresets _Timer;
    int _rate = 0;

private:
    void onCreate() override;
};

}  // namespace cs
