#pragma once

#include "content/modelling/mesh_builder.h"

// Lamplight, painted on. A light's alpha is its strength, and is below 1. Each leaves `mesh` matte.

namespace cs {

/// A pool of light on level ground, which fades out at its rim.
void lightPool(MeshBuilder& mesh, Vec2 centre, float radius, Color light);
/// The glow in the air round a lamp.
void halo(MeshBuilder& mesh, Vec3 centre, float radius, Color light);

}  // namespace cs
