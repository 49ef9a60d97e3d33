#include "platform/render/billboards.h"

namespace cs {

namespace {

// Sizes on screen, in screen heights, between which a particle fades out as it nears the camera.
constexpr float loomingFrom = 0.5f;
constexpr float loomingGone = 0.95f;

constexpr float thinningBand = 0.3f;  ///< The span of ranks over which thinned particles fade, not pop.
constexpr float mostThickening = 2;   ///< How much denser the rest may get to make up for them.
constexpr float faintest = 0.01f;
constexpr float groundFadeShare = 0.15f;  ///< Of a puff's size.
constexpr float undersideShade = 0.84f;

struct Billboard {
    Particle particle;
    float depth;
    float coverage;  ///< The share of the screen that its quad fills.
};

std::vector<Billboard> inSight(std::span<const Particle> particles, const Shot& shot) {
    const Vec2 halfScreen(aspectOf(shot.size) / 2, 0.5f);  // In screen heights, like all that follows.
    const float focalLength = 0.5f / std::tan(radians(shot.view.fieldOfView) / 2);
    std::vector<Billboard> billboards;
    for (Particle particle : particles) {
        const Vec3 local = shot.view.pose.toLocal(particle.position);
        if (local.z <= 0 || local.z > shot.view.farClip) continue;

        const Vec2 centre = Vec2(local) * (focalLength / local.z);
        const float size = particle.size * (focalLength / local.z);
        const Rect shown = Rect{centre - size / 2, centre + size / 2}.intersection({-halfScreen, halfScreen});
        particle.color.a *= smoothstep(loomingGone, loomingFrom, size);
        if (shown.empty() || particle.color.a < faintest) continue;
        billboards.push_back({particle, local.z, shown.size().x * shown.size().y / aspectOf(shot.size)});
    }
    return billboards;
}

/// The most that any one billboard may cover if all together are to stay within `allowed`.
float fairShare(const std::vector<Billboard>& billboards, float allowed) {
    std::vector<float> coverages;
    coverages.reserve(billboards.size());
    for (const Billboard& billboard : billboards) coverages.push_back(billboard.coverage);
    std::ranges::sort(coverages);
    for (std::size_t i = 0; i < coverages.size(); ++i) {
        const float share = allowed / static_cast<float>(coverages.size() - i);
        if (coverages[i] > share) return share;
        allowed -= coverages[i];
    }
    return INFINITY;
}

/// Of the billboards that cover n times their share, one in n stays. Small ones are cheap, and all stay.
void thinOut(std::vector<Billboard>& billboards, float allowedCoverage) {
    const float share = fairShare(billboards, allowedCoverage);
    for (auto& [particle, depth, coverage] : billboards) {
        if (coverage <= share) continue;
        const float kept = share / coverage;
        const float thickening = std::min(mostThickening, 1 / std::sqrt(kept));
        particle.color.a *= thickening * fraction(kept * (1 + thinningBand), kept, particle.rank);
    }
    std::erase_if(billboards,
                  [](const Billboard& billboard) { return billboard.particle.color.a < faintest; });
}

Color lightOnParticles(const Environment& environment) {
    const Color sky = environment.skyAmbient;
    const Color sun = environment.sun.shaded(0.8f);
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
