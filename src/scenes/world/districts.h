#pragma once

#include "scenes/world/world_scene.h"

namespace cs {

/// Makes each district a zone that plays its own music, and names itself as the player drives in.
void addDistricts(const Drive& drive, const WorldData& world);

/// A police checkpoint on the training ground: a car driven through its gap starts a chase.
void addPoliceGate(const Drive& drive, const WorldData& world);

}  // namespace cs
