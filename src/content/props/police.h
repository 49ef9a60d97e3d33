#pragma once

#include "content/cars/car_model.h"
#include "platform/core/list.h"

// What a police chase adds to the world.

namespace cs {

/// The lamps on the roof of that car, in the model's frame.
Mesh buildLightBar(const CarModel& model);
/// A material for each of a light bar's slots, with either its red or its blue half lit.
List<Material> lightBarMaterials(bool red);

/// A striped concrete barrier of that size, standing on the origin.
Mesh buildBarrier(Vec3 size);

/// A glowing ring on the ground, under a column of light that is seen from afar.
Mesh buildEscapeBeacon(float radius, Color color);

}  // namespace cs
