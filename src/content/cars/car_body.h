#pragma once

#include "content/cars/car_model.h"

namespace cs {

/// The material slot of a body or a bonnet that holds the paint, and nothing else.
inline constexpr std::size_t paintSlot = 0;

/// The meshes of one model, without its wheels.
struct CarBody {
    Mesh outside;
    Mesh bonnet;  ///< What the driver sees of the outside.
    Mesh brakeLights;
    Mesh exhaustFlash;
};

CarBody buildCarBody(const CarModel& model);

/// How far from the centre line the outer faces of the tyres lie, so that they fill the arches.
float tyreEdge(const BodyShape& body, float axleZ);

}  // namespace cs
