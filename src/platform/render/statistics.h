#pragma once

#include <cstddef>

namespace cs {

/// What a frame took.
struct FrameStatistics {
    std::size_t triangles = 0;        ///< Of meshes and scenery, sent for the camera's view.
    std::size_t shadowTriangles = 0;  ///< Sent for the shadow map.
    std::size_t drawCalls = 0;        ///< For the world, not the overlay.
    std::size_t residentMeshes = 0;   ///< Held by the device.
    std::size_t residentTextures = 0;
};

}  // namespace cs
