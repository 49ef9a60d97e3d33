#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/core/math.h"

namespace cs {

/// Indices of three points, clockwise when x runs to the right and y upwards.
using Triangle = std::array<int, 3>;

/// The Delaunay triangulation of distinct points. Two points are sure to be joined if the circle that has
/// them for its diameter holds no other.
std::vector<Triangle> triangulate(std::span<const Vec2> input);

}  // namespace cs
