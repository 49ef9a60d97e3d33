#pragma once

#include <functional>

#include "platform/render/mesh.h"

namespace cs {

/// The light that falls on a point of a surface.
using Lighting = std::function<Color(Vec3 position, Vec3 normal)>;

/// `mesh` with `lighting` painted onto its matte surfaces, which then ignore the scene's light.
Mesh baked(Mesh mesh, const Lighting& lighting);

}  // namespace cs
