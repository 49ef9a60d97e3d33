#pragma once

#include "content/world/world_data.h"

namespace cs {

class Scene;

/// Clouds that form round the camera, drift with the wind and melt away.
void addClouds(Scene& scene, const WorldData& world);

}  // namespace cs
