/*
 * Turns a shot into the block of values that the shaders read, once for the world and once for the
 * backdrop. The backdrop's block starts as the world's and then replaces the camera, fog and
 * light, so both agree on the sky's colours and the sun's direction. Distances become shares here,
 * which leaves the shaders a dot product for fog and a scale and offset for the fine shadow
 * cascade.
 */
#include "platform/render/gl/shot_uniforms.h"

namespace cs::gl {

namespace {

constexpr float fogEnd = 0.97f;              ///< As a share of the far clip.
// The water's phases advance by whole periods over this span (0.11 * 10000 = 1100), so the waves
// do not jump when the time wraps.
constexpr double timeWrap = 10000;           ///< Seconds. Keeps the shaders' time precise.
constexpr float backdropNearShare = 0.001f;  ///< Its near clip, as a share of its far one.

// With a far clip of 1000 and a fogStart of 0.5, fog runs from 500 to 970, and a point 735 ahead
// gets (735 - 500) / 470 = 0.5. Capping fogStart keeps the divisor from reaching zero.
Vec4 fogPlaneOf(const View& view, float fogStart) {
    const float start = view.farClip * std::min(fogStart, fogEnd - 0.01f);
    const Vec3 forward = view.pose.forward();
    return Vec4(forward, -glm::dot(forward, view.pose.position) - start) / (view.farClip * fogEnd - start);
}

/// The same lens, looking the same way, from the origin.
View fromOrigin(const View& view) {
    return {.pose = {{}, view.pose.rotation}, .fieldOfView = view.fieldOfView};
}

}  // namespace

ShotUniforms worldUniforms(const Shot& shot) {
    const Environment& environment = shot.environment;
    ShotUniforms uniforms{
        .worldToClip = shot.worldToClip(),
        .clipToDirection = glm::inverse(fromOrigin(shot.view).worldToClip(aspectOf(shot.size))),
        .fogPlane = fogPlaneOf(shot.view, environment.fogStart),
        .eye = shot.view.pose.position,
        .time = static_cast<float>(std::fmod(shot.time, timeWrap)),
        .towardsSun = directionOf(environment.towardsSun),
        .sun = environment.sun,
        .sunGlow = environment.sunGlow,
        .skyAmbient = environment.skyAmbient,
        .groundAmbient = environment.groundAmbient,
        .zenith = environment.zenith,
        .horizon = environment.horizon};
    if (shot.shadows) {
        const auto& [fine, coarse] = *shot.shadows;
        const Vec2 offset = fine.pose.toLocal(coarse.pose.position);
        uniforms.worldToShadow = coarse.worldToClip(1);
        // A clip unit is half a cascade's height, hence the 2. With heights of 200 and 40 and an
        // offset of 10, a coarse 0.1 becomes 0.1 * 5 + 0.5 = 1, the fine edge. This holds only
        // while both cascades are turned the same way.
        uniforms.coarseToFine = Vec4(2.0f * offset, coarse.orthographicHeight, 0) / fine.orthographicHeight;
        uniforms.shadowTexel = 1.0f / cascadeTexels;
    }
    return uniforms;
}

ShotUniforms backdropUniforms(const Shot& shot) {
    View view = fromOrigin(shot.view);
    if (const Asset<Mesh>& backdrop = shot.environment.backdrop) {
        // No point of the bounds is farther from the origin than this, whichever way the view
        // turns: extents of 300, 0 and 400 give 500, and a near clip of 0.5.
        view.farClip = glm::length(glm::max(glm::abs(backdrop->bounds.min), glm::abs(backdrop->bounds.max)));
        view.nearClip = view.farClip * backdropNearShare;
    }
    ShotUniforms uniforms = worldUniforms(shot);
    uniforms.worldToClip = view.worldToClip(aspectOf(shot.size));
    uniforms.eye = {};
    uniforms.fogPlane = {};
    uniforms.sun = colors::black;
    // With a black sun, white from above and below multiplies the paint by 1.
    uniforms.skyAmbient = uniforms.groundAmbient = colors::white;
    return uniforms;
}

}  // namespace cs::gl
