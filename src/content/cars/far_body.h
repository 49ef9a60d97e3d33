#pragma once

#include "content/cars/car_model.h"

namespace cs {

/// The whole car, wheels and all, in a twentieth of the triangles: for when it is far away.
Mesh buildFarBody(const CarModel& model);

}  // namespace cs
