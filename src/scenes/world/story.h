#pragma once

#include "content/world/world_data.h"

namespace cs {

class Scene;

/// The guide's car, parked up in the mountains, and the boulder that comes down onto it as the player drives
/// near: the car is left flattened for a while.
void addStory(Scene& scene, const WorldData& world);

}  // namespace cs
