#pragma once

#include <vector>

#include "platform/render/mesh.h"

namespace cs {

/// Everything in a map that never moves, in world space, arranged so that little of it has to be drawn.
struct Scenery {
    /// One version of a model. Distances are those of the highest quality; lower ones shrink them.
    struct Detail {
        Asset<Mesh> mesh;
        float upTo = INFINITY;  ///< Metres from the camera. Past the last detail's, nothing is drawn.
    };

    /// Merged geometry, culled as one.
    struct Chunk {
        std::vector<Detail> details;  ///< Finest first.
        bool castsShadow = false;
    };

    struct Placement {
        Vec3 position{};
        float yaw = 0;
        float scale = 1;
        Color32 tint;
    };

    /// One model in many places.
    struct Props {
        std::vector<Detail> details;  ///< Finest first.
        std::vector<Placement> placements;
        bool castsShadow = true;
    };

    std::vector<Chunk> chunks;
    std::vector<Props> props;
};

}  // namespace cs
