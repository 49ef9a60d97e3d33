#include "content/maps/map_scenery.h"

#include "content/maps/ground.h"
#include "content/maps/road.h"

namespace cs {

MapScenery buildScenery(const MapData& map) {
    const Terrain terrain(map.course, map.file["terrain"]);
    auto [props, bulks] = dressMap(map.course, terrain, map.file);
    MapScenery scenery{{buildRoad(map.course, map.file["road"]), std::move(props)}, std::move(bulks)};
    std::ranges::move(buildGround(terrain, map.file["ground"]), std::back_inserter(scenery.chunks));
    return scenery;
}

}  // namespace cs
