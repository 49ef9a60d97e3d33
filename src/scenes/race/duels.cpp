#include "scenes/menu/map_card.h"
#include "scenes/race/modes.h"
#include "scenes/race/race.h"

namespace cs {

void buildRivalRace(Scene& scene, const MapData& map) {
    addRace(scene, map, {mapTitle(map), "race.drift", "race.drift"});
}

void buildRankedRace(Scene& scene, const MapData& map) {
    buildRivalRace(scene, map);
}

void buildChampionshipRace(Scene& scene, const MapData& map) {
    buildRivalRace(scene, map);
}

}  // namespace cs
