#pragma once

#include "content/maps/map_data.h"
#include "platform/render/scenery.h"

namespace cs {

/// Everything that is seen of a map below its sky. Throws a `DataError` if its file is wrong.
Scenery buildScenery(const MapData& map);

}  // namespace cs
