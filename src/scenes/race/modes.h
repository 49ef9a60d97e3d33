#pragma once

#include "content/maps/map_data.h"

namespace cs {

class Scene;

/// Alone on the road: reach the target score by the finish, before the countdown runs out.
void buildSoloRun(Scene& scene, const MapData& map);

/// Alone on the road: beat the map's time.
void buildTimeAttack(Scene& scene, const MapData& map);

}  // namespace cs
