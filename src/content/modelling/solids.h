#pragma once

#include <vector>

#include "content/modelling/mesh_builder.h"

namespace cs {

/// A closed convex outline in space.
using Ring = std::vector<Vec3>;

/// A rectangle with its corners cut off, across the z axis. It runs from +x towards +y.
Ring bevelledRing(Vec3 centre, Vec2 size, float bevel);

/// A closed solid through `rings`, which have equally many corners and each face towards the next.
void addSkin(MeshBuilder& mesh, const std::vector<Ring>& rings, Color color);

/// A solid between two x. Its convex outline is (z, y), and runs forwards along its upper edge.
void addExtrusion(MeshBuilder& mesh, const std::vector<Vec2>& outline, float fromX, float toX, Color color);

/// A box with every edge cut off.
void addBevelledBox(MeshBuilder& mesh, Vec3 centre, Vec3 size, float bevel, Color color);

/// A bar with bevelled sides. `size` is its width and its height.
void addBeam(MeshBuilder& mesh, Vec3 from, Vec3 to, Vec2 size, Color color);

struct LathePoint {
    float radius;
    float z;
    Color color;  ///< Of the band that ends here.
};

/// `profile` turned about the z axis: smooth round it, creased along it. A band that runs towards +z is seen
/// from outside, and one that runs towards the axis is seen from +z.
void addLathe(MeshBuilder& mesh, const std::vector<LathePoint>& profile, int sides);

/// The unit vector `degrees` from +x towards +y.
inline Vec2 around(float degrees) {
    return {std::cos(radians(degrees)), std::sin(radians(degrees))};
}

}  // namespace cs
