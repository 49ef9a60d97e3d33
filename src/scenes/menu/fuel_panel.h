#pragma once

#include "garage/progression/fuel.h"
#include "scenes/kit/widget.h"

namespace cs {

/// The dialog that shows the tank and refills it. It is called "fuel-panel", and lies over every screen.
struct FuelPanel {
    Widget root;  ///< Starts switched off.
    Ref<Text> units;
    Ref<Button> refill;
    Ref<BuyFuel> seller;
};

FuelPanel addFuelPanel(Scene& scene);

/// The popup for a race that is refused for want of fuel.
Template noFuelMessage();

}  // namespace cs
