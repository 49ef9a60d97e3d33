#pragma once

#include "content/cars/car_model.h"
#include "scenes/kit/widget.h"

namespace cs {

/// Puts `car` on show in the garage, and returns a screen over it that is shaded on the left for text.
Widget addShowroom(Scene& scene, const CarModel& car);

}  // namespace cs
