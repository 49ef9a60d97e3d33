#pragma once

#include "content/maps/facet_sheet.h"
#include "content/world/world_data.h"
#include "platform/render/scenery.h"

namespace cs {

/// The island and the sea bed round it as one sheet, roads and all: what wheels roll on. Being one, it has no
/// seams at the junctions.
FacetSheet buildLand(const WorldData& world);

/// What is seen of `land` beside the asphalt, in the districts' colours, and the water.
std::vector<Scenery::Chunk> paintLand(const WorldData& world, const FacetSheet& land);

}  // namespace cs
