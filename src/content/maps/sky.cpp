/*
 * Reads a map's light and air, then paints its distant scenery into one unlit mesh around the
 * viewer. Shapes are laid out as bearing and elevation in degrees, and skyPoint turns these into
 * places at the painter's current distance. That distance shrinks as layers are added, so the
 * order of calls in buildSky decides what covers what. Colours blend towards the horizon's, which
 * makes feet and ends melt into the haze. The shapes also share one random sequence, so a change
 * to one can alter those painted after it.
 */
#include "content/maps/sky.h"

#include <utility>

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
    // The elevation is negated because a positive pitch looks down here. A distance of 1 gives a
    // plain direction, as buildSky needs for the sun.
    return euler(-angles.y, angles.x, 0) * axis::forward * distance;
}

/// Paints on the sky. Each shape lies in front of the ones before it.
class BackdropPainter {
public:
    explicit BackdropPainter(const Environment& air, float sunBearing)
        : haze_(air.horizon), sunBearing_(sunBearing) {
        // Unlit, so the blended colours show as they are; double-sided, so the shapes below need
        // not care about their winding.
        mesh_.use({.shading = Material::Shading::Unlit, .doubleSided = true});
    }

    void addClouds(const Data& clouds) {
        const int count = clouds["count"].integer(0, 100);
        const Vec2 elevations = clouds["elevations"].vec2();
        for (int i = 0; i < count; ++i) {
            const float share = random_.value();
            // Each cloud keeps to its own sector of the compass: with 10 of them, number 3 starts
            // between 108 and 133.2 degrees. Squaring the share crowds them towards the first
            // elevation, as a share of 0.5 goes only a quarter of the way.
            const Vec2 base{360 * (i + random_.range(0, 0.7f)) / count,
                            blend(elevations.x, elevations.y, share * share)};
            // The same share sets height, width and clarity, so clouds near the first elevation
            // are smaller and hazier.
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
        // About one peak per 4.5 degrees: a ridge of 90 gets 20 steps, and a narrow one still gets
        // 6.
        const int steps = std::max(6, roundToInt(width / 4.5f));

        // Draws from random_, so a second call for the same step would give another height. The
        // loop therefore calls it once per step and carries the result over.
        const auto crestAt = [&](int step) {
            const float bearing = from + width * step / steps;
            // Zero at both ends and capped at 1 over the middle, so the ridge rises out of the
            // horizon instead of starting with a cliff.
            const float taper = std::min(1.0f, 1.6f * std::sin(pi * step / steps));
            const float relief =
                1.3f * perlinNoise(bearing / 13, height + 0.5f) + random_.range(-0.08f, 0.08f);
            return Vec2(bearing, height * taper * std::max(0.2f, relief));
        };
        nextLayer();
        Vec2 crest = crestAt(0), spur{from, 0};
        for (int step = 1; step <= steps; ++step) {
            const Vec2 next = crestAt(step);
            // Shifts the spur by less than half a step, so neighbours stay at least a tenth of a
            // step apart and never cross. The last one isn't shifted, to end the ridge exactly.
            const Vec2 nextSpur{
                step == steps ? next.x : next.x + width / steps * random_.range(-0.45f, 0.45f), 0};
            // True where the slope falls towards the sun. With the sun at 90, a crest that drops
            // from 40 to 50 degrees is lit: it doesn't rise, and it lies before the sun.
            const bool facesSun = (next.y > crest.y) == (wrapDegrees(next.x - sunBearing_) > 0);
            const Color face = color.shaded(facesSun ? 1.04f : 0.96f);
            const auto on = [&](Vec2 at, Color tone) {
                // Pure haze at the ends of the ridge. Further in, the colour's weight grows from
                // 0.6 at the foot to 1.1 at the full height.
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
        // The qualifier is needed, because the member's name hides the free function.
        cs::addPanorama(mesh_, panorama, air, distance_);
    }

    /// A row of towers with lit windows, tallest in its middle.
    void addSkyline(const Data& skyline) {
        const float from = skyline["from"].number(-360, 360);
        const float to = skyline["to"].number(from + 1, from + 360);
        const float height = skyline["height"].number(0, 45);
        const Color wall = skyline["color"].color(), lit = skyline["windows"].color();
        for (float left = from; left < to;) {
            // Widening the span by 5 degrees keeps the outer towers from shrinking to nothing:
            // from 0 to 40, the first has a taper of sin(0.1 pi), about 0.31.
            const float taper = std::sin(pi * fraction(from - 5, to + 5, left)), share = random_.value();
            const Vec2 size{random_.range(1.8f, 3.6f), height * taper * blend(0.35f, 1.0f, share * share)};
            addTower(left, size, wall.shaded(random_.range(0.92f, 1.08f)), lit);
            left += size.x;
        }
        // The windows already lie one layer in front of their towers, so it takes two steps for
        // the next shape to clear them too.
        nextLayer();
        nextLayer();
    }

    /// A lone cone with hollow flanks, and snow that runs down its gullies.
    void addVolcano(const Data& volcano) {
        constexpr int gullies = 18;
        const float bearing = volcano["bearing"].number(-360, 360), height = volcano["height"].number(1, 45);
        const Color rock = volcano["color"].color(), snow = volcano["snow"].color();
        const float towardsSun = wrapDegrees(sunBearing_ - bearing) > 0 ? 1 : -1;
        const auto across = [](int gully) { return 2.0f * gully / gullies - 1; };
        // The levels of a gully, from the crater down to the foot; the snow ends at the third.
        const auto point = [&](int gully, int level) {
            // Neighbouring quads ask for the same point again, so the jitter is seeded by the
            // gully; draws from random_ would tear them apart. The snow line stays between 0.22
            // and 0.46, which keeps the levels in order.
            const float snowLine = (gully % 2 ? 0.36f : 0.28f) + Random(gully).range(-0.06f, 0.1f);
            const float drop =
                std::array{Random(gully).range(0, 0.02f), 0.16f, snowLine, 0.58f, 0.8f, 1.0f}[level];
            // Half the width as a share of the height: 0.16 at the rim, 2.66 at the foot. The
            // cubic term widens the foot most, which hollows the flanks.
            const float spread = 0.16f + 1.2f * drop + 1.3f * drop * drop * drop;
            return Vec2(bearing + across(gully) * spread * height, blend(height, -ridgeSkirt, drop));
        };
        nextLayer();
        for (int gully = 0; gully < gullies; ++gully) {
            // One shade for the whole gully, from 0 on the sunny side to 1 on the far one; 0.5 and
            // -0.7 are given in falling order for that.
            const float shade =
                fraction(0.5f, -0.7f, across(gully) * towardsSun + random_.range(-0.2f, 0.2f));
            for (int level = 0; level < 5; ++level) {
                const Color color =
                    level < 2 ? blend(snow, rock, 0.42f * shade) : rock.shaded(1.06f - 0.14f * shade);
                const auto on = [&](Vec2 at) {
                    return vertex(at, blend(haze_, color, fraction(0, height / 2, at.y)));
                };
                addQuad(on(point(gully, level)), on(point(gully + 1, level)), on(point(gully + 1, level + 1)),
                        on(point(gully, level + 1)));
            }
        }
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
            // Domes stand width / domes apart and are at least 0.7 of that to each side, so they
            // overlap. The height factor stays above 0.3 even for the dome furthest from the
            // summit.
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

    void addTower(float left, Vec2 size, Color wall, Color lit) {
        constexpr Vec2 bay{0.6f, 0.6f}, window{0.42f, 0.2f};
        constexpr float lowestWindow = 1.2f;
        addBlock({left, -ridgeSkirt}, {left + size.x, size.y}, blend(haze_, wall, 0.55f), wall);
        // Below half the width, so the narrower block on top always keeps some width; the more it
        // is inset, the higher it rises.
        const float inset = size.x * random_.range(0.15f, 0.47f);
        addBlock({left + inset, size.y}, {left + size.x - inset, size.y * (1 + 0.3f * inset / size.x)}, wall,
                 wall);

        // Brings the windows in front of the wall. The old distance must come back afterwards, or
        // each tower would lie nearer than the last.
        const float behind = std::exchange(distance_, distance_ * 0.98f);
        // Towers below 1.8 degrees get no windows, as the first row already fails the test.
        for (float y = lowestWindow; y < size.y - bay.y; y += bay.y) {
            for (float x = left + bay.x / 2; x < left + size.x - bay.x; x += bay.x) {
                const Color light = blend(wall, lit, random_.range(0.4f, 1));
                if (random_.chance(0.13f)) addBlock({x, y}, Vec2(x, y) + window, light, light);
            }
        }
        distance_ = behind;
    }

    void addBlock(Vec2 min, Vec2 max, Color low, Color high) {
        addQuad(vertex(min, low), vertex({max.x, min.y}, low), vertex(max, high),
                vertex({min.x, max.y}, high));
    }

    void addQuad(const Mesh::Vertex& a, const Mesh::Vertex& b, const Mesh::Vertex& c, const Mesh::Vertex& d) {
        mesh_.triangle(a, b, c);
        mesh_.triangle(a, c, d);
    }

    // Runs 1000, 980, 960.4 and so on. A hundred clouds alone bring it down to about 133.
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

    // Needs a filled-in `air`, since the painter copies the horizon's colour when it is made.
    BackdropPainter backdrop(air, sun.x);
    backdrop.addClouds(sky["clouds"]);
    if (sky.has("volcano")) backdrop.addVolcano(sky["volcano"]);
    for (const Data& ridge : sky["ridges"].items()) backdrop.addRidge(ridge);
    if (sky.has("panorama")) backdrop.addPanorama(sky["panorama"], air);
    if (sky.has("skylines")) {
        for (const Data& skyline : sky["skylines"].items()) backdrop.addSkyline(skyline);
    }
    air.backdrop = makeAsset(backdrop.build());
    return air;
}

}  // namespace cs
