#pragma once

#include "content/cars/car_model.h"

namespace cs {

/// A wheel that turns about its z axis, with its outer face at z = 0 and towards +z.
Mesh buildWheel(const WheelStyle& style);

}  // namespace cs
