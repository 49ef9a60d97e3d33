#pragma once

#include "platform/render/shot.h"

namespace cs::gl {

/// The shaders' `Shot` block, in the std140 layout.
struct ShotUniforms {
    Mat4 worldToClip, clipToDirection, worldToShadow;
    Vec4 coarseToFine, fogPlane;
    Vec3 eye;
    float time;
    Vec3 towardsSun;
    float shadowTexel;
    Color sun, sunGlow, skyAmbient, groundAmbient, zenith, horizon;
};

ShotUniforms worldUniforms(const Shot& shot);
/// Shows the backdrop from its origin: whole, with no fog, and in a light that leaves its colours as they
/// are.
ShotUniforms backdropUniforms(const Shot& shot);

}  // namespace cs::gl
