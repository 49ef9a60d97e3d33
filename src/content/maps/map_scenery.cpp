#include "content/maps/map_scenery.h"

#include "content/maps/dressing.h"
#include "content/maps/ground.h"
#include "content/maps/road.h"

namespace cs {

Scenery buildScenery(const MapData& map) {
    const Terrain terrain(map.course, map.file["terrain"]);
    Scenery scenery{buildRoad(map.course, map.file["road"]), dressMap(map.course, terrain, map.file)};
    std::ranges::move(buildGround(terrain, map.file["ground"]), std::back_inserter(scenery.chunks));
    return scenery;
}

}  // namespace cs
