/*
 * Paints the soft sprite shapes into one row of square cells and tells where in that row a point
 * of a shape lies. The enum's order decides the cell both when painting and in `spriteUv`, so
 * `shapeCount` has to match the number of shapes.
 */
#include "platform/render/sprite.h"

#include "platform/core/random.h"

namespace cs {

namespace {

constexpr int shapeCount = 5;
constexpr int cellSize = 64;  ///< Pixels.

// Premultiplied: an opacity of 0.5 gives 0.5 in all four channels.
Color white(float opacity) {
    return {opacity, opacity, opacity, opacity};
}

Color paintPuff(Vec2 point) {
    const auto noise = [&](float scale) {
        return perlinNoise(point.x * scale + 7.3f, point.y * scale + 2.6f);
    };
    const float billows = 0.72f * noise(1.7f) + 0.28f * noise(3.9f);
    const float radius = glm::length(point);
    // Noise moves the edge: billows of 0.7 make the point count as 0.24 nearer the middle, so it
    // is denser. The second factor brings the puff to nothing at radius 1, before the cell's
    // border can cut it.
    const float density = smoothstep(1, 0.1f, radius + 1.2f * (0.5f - billows)) * smoothstep(1, 0.8f, radius);
    return white(density).shaded(blend(0.86f, 1.0f, fraction(0.3f, 0.6f, billows)));
}

Color paint(SpriteShape shape, Vec2 point) {
    const float radius = glm::length(point);
    switch (shape) {
        case SpriteShape::Puff: return paintPuff(point);
        case SpriteShape::Dot: return white(smoothstep(1, 0.75f, radius));
        case SpriteShape::Petal:
            // The half-width grows with y, from 0.3 at -1 to 0.7 at 1, which makes the teardrop.
            return white(smoothstep(1, 0.8f, std::hypot(point.x / (0.5f + 0.2f * point.y), point.y)));
        // Light with no alpha hides nothing, so the blending that covers also adds.
        case SpriteShape::Glow: return white(std::pow(fraction(1, 0, radius), 2.0f)).withAlpha(0);
        case SpriteShape::Slab: break;
    }
    return white(smoothstep(1, 0.5f, std::abs(point.x)) * smoothstep(1, 0.6f, std::abs(point.y)));
}

}  // namespace

Bitmap paintSpriteAtlas() {
    Bitmap atlas({cellSize * shapeCount, cellSize});
    for (int y = 0; y < atlas.size.y; ++y) {
        for (int x = 0; x < atlas.size.x; ++x) {
            // Dividing by one less than the cell's size puts the first pixel exactly on -1 and the
            // last, 63, exactly on 1.
            const Vec2 point = Vec2(x % cellSize, y) * (2.0f / (cellSize - 1)) - 1.0f;
            atlas.at(x, y) = paint(static_cast<SpriteShape>(x / cellSize), point);
        }
    }
    return atlas;
}

// The middle of `Slab`, the fifth shape, is at (4 + 0.5) / 5 = 0.9 across and 0.5 down.
Vec2 spriteUv(SpriteShape shape, Vec2 point) {
    const Vec2 inCell = (point + 1.0f) / 2.0f;
    return {(static_cast<float>(shape) + inCell.x) / shapeCount, inCell.y};
}

}  // namespace cs
