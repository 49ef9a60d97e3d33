#pragma once

#include <vector>

#include "platform/render/texture.h"

namespace cs {

enum class SpriteShape {
    Puff,   ///< A soft cloud that fades into the ground: smoke, dust, spray.
    Dot,    ///< A crisp disc: snow, grit.
    Petal,  ///< A crisp teardrop.
    Glow,   ///< Takes no light, and adds its own to what is behind it: sparks, flames.
    Slab,   ///< A rectangle with blurred edges.
};

/// A corner of a soft-edged, see-through quad: a particle, a piece of a trail or a blob shadow.
struct SpriteVertex {
    Vec3 position;
    Vec2 uv;
    Color32 color;
    /// The sprite is gone where this is 0, and whole from 1 up. It hides the line where it meets the ground.
    float clearance = 1;
};

/// Four corners each, in order round the quad.
using Sprites = std::vector<SpriteVertex>;

inline constexpr Vec2 quadCorners[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};

/// All the shapes side by side, with premultiplied alpha.
Bitmap paintSpriteAtlas();
/// Where in the atlas a point of a shape is. `point` runs from -1 to 1 both ways.
Vec2 spriteUv(SpriteShape shape, Vec2 point);

}  // namespace cs
