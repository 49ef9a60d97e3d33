#pragma once

#include "content/maps/terrain.h"
#include "platform/render/scenery.h"

namespace cs {

/// The terrain in the colours of a map's `[ground]`. What lies below height 0 becomes the water's surface, so
/// land and water never cover each other.
std::vector<Scenery::Chunk> buildGround(const Terrain& terrain, const Data& ground);

}  // namespace cs
