#pragma once

#include "platform/scene/object.h"

// The inventory's browsers only switch views on and off. They write no key.

namespace cs {

/// The car browser. Both its indexes go round, and another model always comes up at its stock level.
class EnableCarForView : public Component {
public:
    List<Ref<Object>> _stock_cars, _tune1_cars, _tune2_cars;  ///< A model has one index in all three.
    int _carSelected = 0;
    int _tuneSelected = 0;
    int _MaxCars = 21;  ///< The last index.
    int _MaxTunes = 2;  ///< Likewise.

    void _Select_Next_Car();
    void _Select_Previous_Car();
    void _Select_Next_Tuning();
    void _Select_Previous_Tuning();
    void show(int car, int tune);

private:
    void onStart() override { show(0, 0); }
};

/// The wheel browser.
class WheelViewForClient : public Component {
public:
    List<Ref<Object>> _wheels;
    int _selected_wheel = 0;
    int _MaxWheels = 9;  ///< The last index.

    void _Select_Next_Wheels();
    void _Select_Previous_Wheels();
    void show(int wheel);

private:
    void onStart() override { show(0); }
};

}  // namespace cs
