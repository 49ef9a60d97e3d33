#include "platform/render/shadow_cascades.h"

namespace cs {

namespace {

constexpr float casterReach = 80;  ///< Metres towards the sun from which things still shade a zone.
constexpr float zoneAhead = 0.7f;  ///< How far a zone's centre is ahead of the camera, in radii.

}  // namespace

ShadowZone ShadowZone::aheadOf(const View& view, float range) {
    const float radius = range / (1 + zoneAhead);
    return {view.pose.toWorld(axis::forward * (radius * zoneAhead)), radius};
}

ShadowCascades shadowCascades(Vec3 towardsSun, const ShadowZone& fine, const ShadowZone& coarse) {
    const Pose light{{}, lookRotation(-towardsSun)};
    const float depth = std::round(light.toLocal(coarse.centre).z);
    const auto viewOf = [&](const ShadowZone& zone) {
        const float texel = 2 * zone.radius / cascadeTexels;
        const Vec2 across = glm::round(Vec2(light.toLocal(zone.centre)) / texel) * texel;
        return View{.pose = light * Pose{{across, depth}},
                    .orthographicHeight = 2 * zone.radius,
                    .nearClip = -coarse.radius - casterReach,
                    .farClip = coarse.radius + casterReach};
    };
    return {viewOf(fine), viewOf(coarse)};
}

}  // namespace cs
