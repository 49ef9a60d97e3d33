#pragma once

#include <functional>
#include <span>

#include "content/maps/facet_sheet.h"
#include "platform/render/scenery.h"

namespace cs {

/// The colour of land at a point: bare in `layer` 0, and in the rings of a patch from 1 on.
using Soil = std::function<Color(Vec3 point, int layer)>;

/// The land in the colours of a map's `[ground]`. What lies below height 0 becomes the water's surface, so
/// land and water never cover each other. A `soil` stands in for the colours of the top band and the patches.
std::vector<Scenery::Chunk> buildGround(std::span<const Facet> land, const Data& ground,
                                        const Soil& soil = {});

}  // namespace cs
