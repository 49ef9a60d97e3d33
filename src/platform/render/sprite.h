#pragma once

#include <vector>

#include "platform/core/color.h"

namespace cs {

/// A corner of a soft-edged, see-through quad: a particle, a piece of a trail or a blob shadow.
struct SpriteVertex {
    Vec3 position;
    /// The quad is solid at (0, 0) and has faded away at a distance of 1 from there.
    Vec2 offset;
    Color32 color;
};

/// Four corners each, in order round the quad.
using Sprites = std::vector<SpriteVertex>;

}  // namespace cs
