#pragma once

#include "garage/catalogue/catalogue.h"
#include "garage/inventory/car_previews.h"
#include "garage/inventory/wheel_chooser.h"
#include "scenes/kit/widget.h"

namespace cs {

struct Showroom {
    Widget screen;                   ///< Shaded on the left, for text.
    List<Ref<CarSpawner>> spawners;  ///< By tuning level.
    Ref<CarDeleter> deleter;
    Ref<menuwheelschange> wheels;

    // Each has `button` change what is on show, which selecting alone does not do.
    void showOnClick(Widget button, const CarVariant& car) const;
    void showOnClick(Widget button, const WheelSet& set) const;
};

/// The garage room with the player's car on show, on its wheels.
Showroom addShowroom(Scene& scene);

}  // namespace cs
