#pragma once

#include "content/cars/car_body.h"

namespace cs {

/// The whole car, wheels and all, in a twentieth of the triangles: for when it is far away. Its paint is in
/// `paintSlot`, as a tint.
Mesh buildFarBody(const CarModel& model);

}  // namespace cs
