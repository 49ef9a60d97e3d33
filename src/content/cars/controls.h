#pragma once

#include "content/modelling/mesh_builder.h"

// The driver's instruments and steering wheel. Each is seen looking along +z, and turns about that axis.

namespace cs {

inline constexpr float dialRadius = 0.066f;
/// Degrees anticlockwise from straight up at which a dial reads zero. Its scale ends as far the other way.
inline constexpr float dialZero = 120;

void addTachometer(MeshBuilder& mesh);
/// It reads 1 km/h for every 1.5 degrees.
void addSpeedometer(MeshBuilder& mesh);
/// Points straight up.
Mesh buildNeedle();

struct SteeringWheelStyle {
    Color rim;
    Color spokes;
    Color marker;      ///< Of the band at the top of the rim.
    float hubWidth;    ///< Metres.
    float spokeWidth;  ///< Metres.
    float flatBottom;  ///< The share of the radius that is cut off.
};

void addSteeringWheel(MeshBuilder& mesh, const SteeringWheelStyle& style);

}  // namespace cs
