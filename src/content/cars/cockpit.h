#pragma once

#include <array>

#include "content/cars/car_model.h"

namespace cs {

/// The inside of a car, in the model's frame. Its light is baked in, so it reads alike under any sky.
struct CockpitMeshes {
    using Variants = std::array<Mesh, 3>;

    Variants interiors;
    Variants seats;
    Variants steeringWheels;  ///< In the frame of `steeringColumn`.
    Mesh needle;              ///< In the frame of its dial.

    // Each looks away from the driver.
    Pose eye;
    Pose steeringColumn;
    Pose tachometer;
    Pose speedometer;
};

CockpitMeshes buildCockpit(const CarModel& model);

}  // namespace cs
