#pragma once

#include "content/maps/map_data.h"

namespace cs {

class Scene;

/// Alone on the road: reach the target score by the finish, before the countdown runs out.
void buildSoloRun(Scene& scene, const MapData& map);

/// Alone on the road: beat the map's time.
void buildTimeAttack(Scene& scene, const MapData& map);

/// A duel: have at least the rival's score at the finish, before the countdown runs out.
void buildRivalRace(Scene& scene, const MapData& map);

/// A duel for rating points, which are staked as it starts.
void buildRankedRace(Scene& scene, const MapData& map);

/// A duel that ends the championship unless it is won.
void buildChampionshipRace(Scene& scene, const MapData& map);

}  // namespace cs
