#pragma once

#include "content/cars/car_model.h"

// What the two tuning levels bolt onto a stock car, whatever its shape.

namespace cs {

/// Tune1: a lip and skirts in the second colour, a spoiler, fatter pipes and a sportier cockpit.
void fitStreetKit(CarModel& model);
/// Tune2: a wide, lowered body with a splitter, a diffuser and a big wing, and a racing cockpit.
void fitRaceKit(CarModel& model, BodyKit::Wing::Style wing);

}  // namespace cs
