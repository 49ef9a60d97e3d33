#pragma once

#include "content/maps/facet_sheet.h"
#include "content/world/world_data.h"
#include "platform/render/scenery.h"

namespace cs {

/// What a car meets of a prop.
struct Obstacle {
    enum class Form {
        Post,   ///< A trunk or a pole, on the prop's origin.
        Box,    ///< Round all of it that is near the ground.
        Hull,   ///< Round all of it.
        Frame,  ///< Its own faces, for what can be driven through or under.
    };

    Form form;
    Asset<Mesh> mesh;
    Scenery::Placement placement;
};

struct WorldDressing {
    std::vector<Scenery::Props> props;
    std::vector<Obstacle> obstacles;
};

/// Stands the world's props on its land: the `landmarks`, the `rows` beside the roads, and then whatever the
/// `scatter` rules find room for.
WorldDressing dressWorld(const WorldData& world, const FacetSheet& land);

}  // namespace cs
