#pragma once

#include "scenes/world/world_scene.h"

namespace cs {

/// Makes each district a zone that plays its own music, and names itself as the player drives in.
void addDistricts(const Drive& drive, const WorldData& world);

}  // namespace cs
