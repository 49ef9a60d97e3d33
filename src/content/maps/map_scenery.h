#pragma once

#include "content/maps/dressing.h"
#include "content/maps/map_data.h"

namespace cs {

struct MapScenery : Scenery {
    std::vector<Bulk> bulks;
};

/// Everything that is seen of a map below its sky. Throws a `DataError` if its file is wrong.
MapScenery buildScenery(const MapData& map);

}  // namespace cs
