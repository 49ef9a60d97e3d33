#pragma once

#include <array>

#include "platform/render/view.h"

namespace cs {

/// A ball within which the sun casts shadows.
struct ShadowZone {
    Vec3 centre;
    float radius;

    /// The zone that covers what `view` sees up to `range` metres ahead.
    static ShadowZone aheadOf(const View& view, float range);
};

/// The sun's two square views: a fine one of what is close by, and a coarse one of the rest. They differ only
/// in their width and in where they are across the light, so a depth means the same in both.
using ShadowCascades = std::array<View, 2>;

inline constexpr int cascadeTexels = 1280;  ///< Along a side.

/// The views move by whole texels, so the shadows' edges keep still. `fine` has to lie within `coarse`.
ShadowCascades shadowCascades(Vec3 towardsSun, const ShadowZone& fine, const ShadowZone& coarse);

}  // namespace cs
