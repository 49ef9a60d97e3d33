#pragma once

#include "common/interval_clock.h"
#include "platform/scene/event.h"
#include "platform/scene/object.h"

namespace cs {

class Button;

/// Brings back one unit of fuel in each interval. It runs on while the tank is full.
class FuelClock : public IntervalClock {
public:
    static constexpr int defaultInterval = 180;  // s

    FuelClock();

    int fuel = 0;  ///< The units held when it last looked.

protected:
    void onTick() override;
    void onIntervalOver() override;
};

/// The fuel clock of a race scene.
class CountFuelInTheRace : public FuelClock {
    void onStart() override;
};

/// The menu's fuel clock, with the display. It also fills a new player's tank.
class IncrementVariable : public FuelClock {
public:
    Ref<Text> _FuelText, _FuelText1;
    Ref<Object> _text;  ///< Hidden once the tank is full, for the rest of the scene.
    Ref<Button> _buttonBuyFuel, _buttonBuyFuel1;  ///< Locked while it is.

    /// Shows the units that are stored now.
    void checkCount();

private:
    void onStart() override;
    void onTick() override;
    void onIntervalOver() override;
};

/// The refill: one price, however much is left. A full tank is not charged for.
class BuyFuel : public Component {
public:
    static constexpr int price = 1500;

    int fuel = 0;
    Ref<Text> _FuelText, _FuelText1;
    Template _Accepted, _Declined;
    int money = 0;

    Event<> onFilled;

    void _BuyFuel();
};

/// Takes the fuel for a race that something else loads. The unit does not count towards the ten-fuel task.
class EnteringTheRace : public Component {
public:
    int _fuel = 0;
    Template _NoFuel;
    Ref<Object> _NoFuelPanel;

    Event<> onPaid;  ///< The race may begin.

    void _EnteringTheRace();
};

}  // namespace cs
