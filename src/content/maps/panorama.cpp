/*
 * Models a distant landscape as seen from the origin, with light and haze baked into the colours
 * of its vertices. `addLand` scatters points in `survey`, triangulates them, lifts them with
 * `heightAt` and paints each triangle by height; `addRiver` lays a closed ribbon just above the
 * valley floor. Both work in true metres and pass every vertex through `seen`, which adds the haze
 * and shrinks the result to fit the backdrop. The random numbers are shared state, drawn by
 * `survey` and `colorOf`.
 */
#include "content/maps/panorama.h"

#include "content/maps/landform.h"
#include "content/maps/terrain.h"
#include "content/props/parts.h"
#include "platform/core/random.h"

namespace cs {
namespace {

// Metres.
constexpr float nearestRing = 500;
constexpr float furthestRing = 9000;
constexpr float hazeDistance = 11000;  ///< What is this far off keeps 37% of its own colour.
constexpr float ruggedSize = 520;
constexpr float riverLift = 12;

constexpr int rings = 13;
constexpr int pointsPerRing = 40;
constexpr float snowGlow = 0.3f;  ///< The share of its brightness that no shade takes from snow.
constexpr float flankSlope = 0.85f;

class Panorama {
public:
    Panorama(const Data& data, const Environment& air, float reach)
        : air_(air),
          scale_(reach / (1.2f * furthestRing)),
          floor_(-data["depth"].number(1, 2000)),
          treeLine_(data["treeLine"].number()),
          snowLine_(data["snowLine"].number()),
          woods_(data["woods"].color()),
          rock_(data["rock"].color()),
          snow_(data["snow"].color()),
          water_(data["river"]["color"].color()),
          riverDistance_(data["river"]["distance"].number(nearestRing, furthestRing)) {
        for (const Data& field : data["fields"].items(1)) fields_.push_back(field.color());
        for (const Data& peak : data["peaks"].items()) {
            // Bearings are turned from degrees into shares of a full turn, as `compass` takes
            // them. A peak may not lie below the valley floor.
            summits_.push_back(compass(peak["bearing"].number(-360, 360) / 360) *
                                   peak["distance"].number(nearestRing, furthestRing) +
                               axis::up * peak["height"].number(floor_, furthestRing / 3));
        }
    }

    void addLand(MeshBuilder& mesh) {
        // Every corner's height is taken from its place on the plan, so triangles that share a
        // point also meet in height.
        const std::vector<Vec2> plan = survey();
        for (const Triangle& corners : triangulate(plan)) {
            Facet facet;
            for (int i = 0; i < 3; ++i) facet[i] = atHeight(plan[corners[i]], heightAt(plan[corners[i]]));
            const auto& [a, b, c] = facet;
            const Vec3 normal = directionOf(glm::cross(b - a, c - a));
            // The eye never leaves the origin, so what faces away from it is never seen.
            if (glm::dot(normal, a) >= 0) continue;
            const Color ground = colorOf((a + b + c) / 3.0f);
            // This comparison works only because `colorOf` returns snow unshaded, while rock on a
            // slope and woods are varied.
            const Color color = blend(ground * lightOn(normal), ground, ground == snow_ ? snowGlow : 0);
            mesh.triangle(seen(a, color), seen(b, color), seen(c, color));
        }
    }

    /// It winds all the way round, behind whatever stands in its way, and here and there widens into a lake.
    void addRiver(MeshBuilder& mesh) const {
        constexpr int steps = 72;
        // Gives one edge of the river, with `side` -1 for the near bank and 1 for the far one. At
        // a `riverDistance_` of 4000, the half width runs from 80 metres to 600 in a lake.
        const auto bank = [&](int step, float side) {
            // The noise is sampled on the circle itself, so the last step meets the first without
            // a seam.
            const Vec3 out = compass(1.0f * step / steps);
            const float middle = 0.6f + 0.8f * noiseAt(onPlan(out), 0.23f);
            const float width = 0.02f + 0.13f * smoothstep(0.5f, 0.7f, noiseAt(onPlan(out), 0.41f));
            // The lift keeps the water from lying in the same plane as the flat valley floor.
            return seen(out * riverDistance_ * (middle + side * width) + axis::up * (floor_ + riverLift),
                        water_);
        };
        for (int step = 0; step < steps; ++step) {
            mesh.triangle(bank(step, -1), bank(step, 1), bank(step + 1, 1));
            mesh.triangle(bank(step, -1), bank(step + 1, 1), bank(step + 1, -1));
        }
    }

private:
    /// The summits, and rings of points that lie closer together towards the eye.
    std::vector<Vec2> survey() {
        std::vector<Vec2> plan;
        // Summits are points of the plan themselves; otherwise the triangles between ring points
        // would cut off their tips.
        for (const Vec3 summit : summits_) plan.push_back(onPlan(summit));
        for (int ring = 0; ring < rings; ++ring) {
            // Grows from 12 points in the first ring to 60 in the last. The gaps still widen
            // outwards, from about 260 metres to about 870, because the rings grow faster.
            const int count = pointsPerRing * (ring + 3) / (rings - 3);
            for (int i = 0; i < count; ++i) {
                const float share = (ring + random_.range(0, 0.6f)) / rings;
                plan.push_back(onPlan(compass((i + random_.range(0, 0.7f)) / count)) *
                               blend(nearestRing, furthestRing, share));
            }
        }
        return plan;
    }

    float heightAt(Vec2 place) const {
        const float slope = flankSlope * (0.45f + 1.1f * noiseAt(place, ruggedSize));
        float height = floor_;
        for (const Vec3 summit : summits_) {
            // Each summit is a cone, and the highest surface wins. With noise at 0.5 the slope is
            // 0.85, so a summit of 1200 metres reaches 350 at a distance of 1000.
            height = std::max(height, summit.y - slope * glm::distance(place, onPlan(summit)));
        }
        return height;
    }

    Color colorOf(Vec3 middle) {
        if (middle.y < floor_ + 1) return fields_[random_.integer(0, static_cast<int>(fields_.size()))];
        // Blurs the lines between woods, rock and snow. With a tree line of 400 and a snow line of
        // 900 the shift is up to 150 metres, so a face at 800 may still turn white.
        const float height = middle.y + 0.3f * (snowLine_ - treeLine_) * random_.range(-1, 1);
        if (height > snowLine_) return random_.chance(0.86f) ? snow_ : rock_;
        return (height > treeLine_ ? rock_ : woods_).shaded(random_.range(0.92f, 1.06f));
    }

    /// Sharper than the real light, or distant faces would all look alike.
    Color lightOn(Vec3 normal) const {
        return blend(air_.skyAmbient, colors::white,
                     0.15f + 0.85f * smoothstep(0.25f, 0.85f, glm::dot(normal, air_.towardsSun)));
    }

    Mesh::Vertex seen(Vec3 point, Color color) const {
        // Haze lies thickest in the valley.
        const float thickness = blend(1.3f, 0.4f, fraction(floor_, snowLine_, point.y));
        const float clarity = std::exp(-thickness * glm::length(point) / hazeDistance);
        return {point * scale_, axis::up, blend(air_.horizon, color, clarity)};
    }

    const Environment& air_;
    const float scale_;
    const float floor_, treeLine_, snowLine_;  ///< Metres above the eye.
    const Color woods_, rock_, snow_, water_;
    const float riverDistance_;
    std::vector<Color> fields_;
    std::vector<Vec3> summits_;
    Random random_;
};

}  // namespace

void addPanorama(MeshBuilder& backdrop, const Data& data, const Environment& air, float reach) {
    Panorama panorama(data, air, reach);
    panorama.addLand(backdrop);
    panorama.addRiver(backdrop);
}

}  // namespace cs
