#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/core/assets.h"
#include "platform/core/color.h"

namespace cs {

/// How a surface takes light. Its colour is its vertices' times `tint`.
struct Material {
    enum class Shading {
        Matte,   ///< Sun, ambient, shadow and fog. The cheapest lit surface.
        Glossy,  ///< Also a highlight and a reflection of the sky: paint, glass, chrome.
        Unlit,   ///< Its own colour, fogged: lamps and flames.
        Water,   ///< Ripples, the sun's glitter and the sky at a low angle.
    };
    enum class Blend { Opaque, Alpha, Additive };

    Shading shading = Shading::Matte;
    Color tint;
    float gloss = 0.5f;  ///< For `Glossy`: from 0, dull, to 1, a mirror.
    Blend blend = Blend::Opaque;
    bool doubleSided = false;

    bool operator==(const Material&) const = default;
};

/// Materials that stand in for a mesh's own, by the index of the surface.
using MaterialOverrides = std::map<std::size_t, Material>;

/// Triangles with a colour at each vertex. The front of a, b, c is the side that cross(b - a, c - a) points
/// to; seen from there, the corners run clockwise.
struct Mesh {
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Color32 color;
    };

    /// The run of `indices` that is one material slot.
    struct Surface {
        Material material;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Surface> surfaces;
    Bounds bounds;

    std::size_t triangleCount() const { return indices.size() / 3; }
};

}  // namespace cs
