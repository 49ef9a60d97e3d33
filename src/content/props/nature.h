#pragma once

#include "content/props/prop.h"

// The pieces that plants and stones are made of.

namespace cs {

/// Leaves let light through, so they are lit as if they all looked at the sky.
void addLeaf(PropModel& m, Vec3 a, Vec3 b, Vec3 tip, Color color, Color tipColor);
/// A faceted lump, half sunk into the ground.
void addLump(PropModel& m, Vec3 centre, Vec3 radii, Color color, Color topColor);
/// A trunk with pale, sawn ends.
void addLog(PropModel& m, Vec3 from, Vec3 to, float radius, Color color);

}  // namespace cs
