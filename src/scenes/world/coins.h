#pragma once

#include "scenes/world/world_scene.h"

namespace cs {

/// The coins of the island, with the cash on the HUD and a word and a chime for each that is found.
void addCoins(const Drive& drive, const WorldData& world);

}  // namespace cs
