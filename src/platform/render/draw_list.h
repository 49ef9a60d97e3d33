#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/assets.h"
#include "platform/render/texture.h"

namespace cs {

/// Flat triangles that are blended over the scene in order: all that the renderer knows of the UI.
struct DrawList {
    struct Vertex {
        Vec2 position;  ///< Pixels from the top left corner.
        Vec2 uv;
        Color32 color;  ///< Multiplies the texture.
    };

    /// A run of `indices` that shares a texture and a clip rectangle.
    struct Batch {
        Asset<Texture> texture;  ///< Empty for plain colour.
        Rect clip;               ///< In pixels.
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

}  // namespace cs
