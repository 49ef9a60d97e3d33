#pragma once

#include "content/world/world_data.h"
#include "platform/render/scenery.h"

namespace cs {

/// What is seen of the world's roads and yards, with their markings.
std::vector<Scenery::Chunk> buildAsphalt(const WorldData& world);

}  // namespace cs
