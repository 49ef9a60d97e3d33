#include "platform/render/billboards.h"

namespace cs {

namespace {

// Sizes on screen, in screen heights, between which a particle fades out as it nears the camera.
constexpr float loomingFrom = 0.45f;
constexpr float loomingGone = 0.85f;

constexpr float thinningBand = 0.15f;  ///< The span of ranks over which thinned particles fade, not pop.
constexpr float mostThickening = 2;    ///< How much denser the rest may get to make up for them.
constexpr float faintest = 0.01f;
constexpr float groundFadeShare = 0.25f;  ///< Of a puff's size.
constexpr float undersideShade = 0.8f;

struct Billboard {
    Particle particle;
    float depth;
    float coverage;  ///< The share of the screen that its quad fills.
};

std::vector<Billboard> inSight(std::span<const Particle> particles, const Shot& shot) {
    const Frustum frustum(shot.worldToClip());
    const float screenHeightAtOneMetre = 2 * std::tan(radians(shot.view.fieldOfView) / 2);
    std::vector<Billboard> billboards;
    for (Particle particle : particles) {
        const float depth = shot.view.pose.toLocal(particle.position).z;
        const Vec3 reach(particle.size / 2);
        if (depth <= 0 || !frustum.touches({particle.position - reach, particle.position + reach})) continue;

        const float height = particle.size / (depth * screenHeightAtOneMetre);
        particle.color.a *= smoothstep(loomingGone, loomingFrom, height);
        if (particle.color.a < faintest) continue;
        billboards.push_back({particle, depth, height * height / aspectOf(shot.size)});
    }
    return billboards;
}

void thinOut(std::vector<Billboard>& billboards, float allowedCoverage) {
    float coverage = 0;
    for (const Billboard& billboard : billboards) coverage += billboard.coverage;
    if (coverage <= allowedCoverage) return;

    const float kept = allowedCoverage / coverage;
    const float lastRank = kept * (1 + thinningBand);
    const float thickening = std::min(mostThickening, 1 / std::sqrt(kept));
    for (Billboard& billboard : billboards) {
        Particle& particle = billboard.particle;
        particle.color.a *= thickening * fraction(lastRank, kept, particle.rank);
    }
    std::erase_if(billboards,
                  [](const Billboard& billboard) { return billboard.particle.color.a < faintest; });
}

Color lightOnParticles(const Environment& environment) {
    const Color sky = environment.skyAmbient;
    const Color sun = environment.sun.shaded(0.7f);
    return {clamp01(sky.r + sun.r), clamp01(sky.g + sun.g), clamp01(sky.b + sun.b)};
}

void addQuad(Sprites& sprites, const Particle& particle, const Pose& camera, Color light) {
    const bool puff = particle.shape == SpriteShape::Puff;
    const Color color = particle.shape == SpriteShape::Glow ? particle.color : particle.color * light;
    const Quat facing = camera.rotation * angleAxis(particle.angle, axis::forward);
    for (const Vec2 corner : quadCorners) {
        const Vec3 outwards = facing * Vec3(corner, 0);
        const Vec3 position = particle.position + outwards * (particle.size / 2);
        sprites.push_back({
            .position = position,
            .uv = spriteUv(particle.shape, corner),
            .color = puff ? color.shaded(blend(undersideShade, 1.0f, fraction(-1, 1, outwards.y))) : color,
            .clearance = puff ? (position.y - particle.floor) / (particle.size * groundFadeShare) : 1,
        });
    }
}

}  // namespace

Sprites billboardsOf(std::span<const Particle> particles, const Shot& shot) {
    std::vector<Billboard> billboards = inSight(particles, shot);
    thinOut(billboards, shot.quality.smokeLayers);
    std::ranges::sort(billboards, std::greater(), &Billboard::depth);

    const Color light = lightOnParticles(shot.environment);
    Sprites sprites;
    for (const Billboard& billboard : billboards) addQuad(sprites, billboard.particle, shot.view.pose, light);
    return sprites;
}

}  // namespace cs
