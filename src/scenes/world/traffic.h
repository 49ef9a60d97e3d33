#pragma once

#include "scenes/world/world_scene.h"

namespace cs {

/// The island's traffic: cars on every tour from the start, one more from each yard whenever one comes
/// home, and a car sent round a closed road where the player drives by. None of it if the player has
/// switched traffic off.
void addTraffic(const Drive& drive, const WorldData& world);

}  // namespace cs
