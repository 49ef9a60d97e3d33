#pragma once

#include "content/maps/terrain.h"
#include "platform/render/scenery.h"

namespace cs {

/// Stands a map's props on its terrain: gantries, corner boards and `landmarks` first, and then whatever its
/// `scatter` rules find room for.
std::vector<Scenery::Props> dressMap(const Course& course, const Terrain& terrain, const Data& map);

}  // namespace cs
