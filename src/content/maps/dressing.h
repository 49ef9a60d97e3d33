#pragma once

#include "content/maps/terrain.h"
#include "platform/render/scenery.h"

namespace cs {

/// The box that a large prop beside the road fills.
struct Bulk {
    Pose centre;
    Vec3 size;
};

struct Dressing {
    std::vector<Scenery::Props> props;
    std::vector<Bulk> bulks;
};

/// Stands a map's props on its terrain: gantries, corner boards and `landmarks` first, and then whatever its
/// `scatter` rules find room for.
Dressing dressMap(const Course& course, const Terrain& terrain, const Data& map);

}  // namespace cs
