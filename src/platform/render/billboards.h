#pragma once

#include <span>

#include "platform/render/particle_system.h"
#include "platform/render/shot.h"

namespace cs {

/// Lit quads that face the shot's camera, from back to front. Filling the screen is what particles cost, so
/// those that would loom are faded out, and a crowd is thinned to what the quality level allows.
Sprites billboardsOf(std::span<const Particle> particles, const Shot& shot);

}  // namespace cs
