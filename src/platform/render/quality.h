#pragma once

#include <array>
#include <string_view>

namespace cs {

enum class AntiAliasing {
    None,
    Filtered,      ///< Edges are found and smoothed in the finished picture.
    Multisampled,  ///< Also right for what is thinner than a pixel.
};

/// What a level of graphics quality spends.
struct Quality {
    std::string_view name;
    float detailRange;  ///< Scales the distances at which scenery turns coarser and vanishes.
    int shadowTaps;     ///< Look-ups for each pixel: 1, 4 for softer edges, or 0 for only the blob shadows.
    float shadowRange;  ///< Metres ahead of the camera.
    float smokeLayers;  ///< How many times over particles may cover the screen.
    AntiAliasing antiAliasing;
};

inline constexpr std::array<Quality, 3> qualityLevels{{
    {"Low", 0.6f, 0, 0, 0.7f, AntiAliasing::None},
    {"Medium", 0.8f, 1, 70, 1, AntiAliasing::Filtered},
    {"High", 1, 4, 110, 1.5f, AntiAliasing::Multisampled},
}};

}  // namespace cs
