#pragma once

#include "content/world/world_data.h"

namespace cs {

class Scene;

/// Loose balls of twigs that the wind sends across the desert as the player drives by, and that a car can
/// knock about.
void addTumbleweeds(Scene& scene, const WorldData& world);

}  // namespace cs
