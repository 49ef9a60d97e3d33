#include "content/maps/sky.h"

#include "content/maps/panorama.h"
#include "content/modelling/mesh_builder.h"
#include "platform/core/random.h"

namespace cs {
namespace {

/// Degrees below the horizon over which a ridge fades out, down to where the fog ends the land.
constexpr float ridgeSkirt = 1.1f;
constexpr float ridgeFade = 2;  ///< Degrees, at each end.

/// The point of the backdrop at a compass bearing and an elevation, in degrees.
Vec3 skyPoint(Vec2 angles, float distance) {
    return euler(-angles.y, angles.x, 0) * axis::forward * distance;
}

/// Paints on the sky. Each shape lies in front of the ones before it.
class BackdropPainter {
public:
    explicit BackdropPainter(const Environment& air, float sunBearing)
        : haze_(air.horizon), sunBearing_(sunBearing) {
        mesh_.use({.shading = Material::Shading::Unlit, .doubleSided = true});
    }

    void addClouds(const Data& clouds) {
        const int count = clouds["count"].integer(0, 100);
        const Vec2 elevations = clouds["elevations"].vec2();
        for (int i = 0; i < count; ++i) {
            const float share = random_.value();
            const Vec2 base{360 * (i + random_.range(0, 0.7f)) / count,
                            blend(elevations.x, elevations.y, share * share)};
            const float clarity = blend(0.55f, 1.0f, share);
            addCloud(base, blend(8.0f, 16.0f, share) * random_.range(0.8f, 1.3f),
                     blend(haze_, clouds["top"].color(), clarity),
                     blend(haze_, clouds["underside"].color(), clarity));
        }
    }

    /// A line of faceted peaks whose foot melts into the haze.
    void addRidge(const Data& ridge) {
        const float from = ridge["from"].number(-360, 360);
        const float width = ridge["to"].number(from + 1, from + 360) - from;
        const float height = ridge["height"].number(0, 45);
        const Color color = ridge["color"].color();
        const int steps = std::max(6, roundToInt(width / 4.5f));

        const auto crestAt = [&](int step) {
            const float bearing = from + width * step / steps;
            const float taper = std::min(1.0f, 1.6f * std::sin(pi * step / steps));
            const float relief =
                1.3f * perlinNoise(bearing / 13, height + 0.5f) + random_.range(-0.08f, 0.08f);
            return Vec2(bearing, height * taper * std::max(0.2f, relief));
        };
        nextLayer();
        Vec2 crest = crestAt(0), spur{from, 0};
        for (int step = 1; step <= steps; ++step) {
            const Vec2 next = crestAt(step);
            const Vec2 nextSpur{
                step == steps ? next.x : next.x + width / steps * random_.range(-0.45f, 0.45f), 0};
            const bool facesSun = (next.y > crest.y) == (wrapDegrees(next.x - sunBearing_) > 0);
            const Color face = color.shaded(facesSun ? 1.04f : 0.96f);
            const auto on = [&](Vec2 at, Color tone) {
                const float clearOfEnds = fraction(0, ridgeFade, std::min(at.x - from, from + width - at.x));
                return vertex(at, blend(haze_, tone, clearOfEnds * (0.6f + 0.5f * at.y / height)));
            };
            const auto below = [&](Vec2 at) { return vertex({at.x, -ridgeSkirt}, haze_); };
            mesh_.triangle(on(spur, color), on(crest, face), on(next, face));
            mesh_.triangle(on(spur, color), on(next, face), on(nextSpur, color));
            mesh_.triangle(below(spur), on(spur, color), on(nextSpur, color));
            mesh_.triangle(below(spur), on(nextSpur, color), below(nextSpur));
            crest = next;
            spur = nextSpur;
        }
    }

    void addPanorama(const Data& panorama, const Environment& air) {
        cs::addPanorama(mesh_, panorama, air, distance_);
    }

    Mesh build() const { return mesh_.build(); }

private:
    /// Domes on a flat base, lower towards its ends.
    void addCloud(Vec2 base, float width, Color top, Color underside) {
        constexpr int sides = 6;
        const int domes = random_.integer(4, 6);
        const float tallest = width * random_.range(0.2f, 0.3f);
        const float summit = random_.range(-0.15f, 0.15f);
        for (int dome = 0; dome < domes; ++dome) {
            const float offset = (dome + 0.5f) / domes - 0.5f;
            const Vec2 centre = base + Vec2(offset * width, 0);
            const Vec2 radii{width / domes * random_.range(0.7f, 1),
                             tallest * (1 - 1.2f * std::abs(offset - summit)) * random_.range(0.65f, 1.15f)};
            const auto rim = [&](int side) {
                const Vec2 out = radii * Vec2(std::cos(pi * side / sides), std::sin(pi * side / sides));
                return vertex(centre + out, blend(underside, top, 1.6f * out.y / tallest));
            };
            for (int side = 1; side < sides; ++side) mesh_.triangle(rim(0), rim(side), rim(side + 1));
        }
        nextLayer();
    }

    void nextLayer() { distance_ *= 0.98f; }

    Mesh::Vertex vertex(Vec2 angles, Color color) const {
        return {skyPoint(angles, distance_), axis::up, color};
    }

    const Color haze_;
    const float sunBearing_;
    MeshBuilder mesh_;
    Random random_;
    float distance_ = 1000;
};

}  // namespace

Environment buildSky(const Data& sky) {
    const Vec2 sun{sky["sun"]["bearing"].number(-360, 360), sky["sun"]["elevation"].number(1, 89)};
    Environment air{.towardsSun = skyPoint(sun, 1),
                    .sun = sky["sun"]["light"].color(),
                    .skyAmbient = sky["ambient"]["sky"].color(),
                    .groundAmbient = sky["ambient"]["ground"].color(),
                    .zenith = sky["zenith"].color(),
                    .horizon = sky["horizon"].color(),
                    .sunGlow = sky["sun"]["glow"].color(),
                    .fogStart = sky["fogStart"].number(-0.5f, 0.9f)};

    BackdropPainter backdrop(air, sun.x);
    backdrop.addClouds(sky["clouds"]);
    for (const Data& ridge : sky["ridges"].items()) backdrop.addRidge(ridge);
    if (sky.has("panorama")) backdrop.addPanorama(sky["panorama"], air);
    air.backdrop = makeAsset(backdrop.build());
    return air;
}

}  // namespace cs
