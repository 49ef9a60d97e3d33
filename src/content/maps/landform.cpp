/*
 * Works out the height of the land at a point from the course and a map's terrain settings. The
 * constructor reads those settings once; `heightAt` then starts from the slope of the shore,
 * blends in `naturalHeight` further inland, adds hills, drops the land past the brink and lastly
 * bends it to meet the road. Queries change no member. An outline must not be empty, because
 * `signedDistance` starts from its last point.
 */
#include "content/maps/landform.h"

#include "platform/core/random.h"

namespace cs {
namespace {

constexpr float noShore = 1e4f;   ///< Metres inland, on a map without water.
constexpr float shoreWobble = 9;  ///< Metres.
constexpr float shoreWobbleSize = 23;
constexpr float dockDepth = 5;
constexpr float brinkSlope = 1.3f;

std::vector<Vec2> readOutline(const Data& points) {
    std::vector<Vec2> outline;
    for (const Data& point : points.items(3)) outline.push_back(point.vec2());
    return outline;
}

/// Cuts every corner of a closed outline.
std::vector<Vec2> rounded(const std::vector<Vec2>& outline) {
    // Each edge gives a point a quarter and one three quarters along, and its ends are dropped. A
    // square of side 4 at the origin becomes an octagon through (1, 0), (3, 0), (4, 1) and so on.
    std::vector<Vec2> result;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 next = outline[(i + 1) % outline.size()];
        result.insert(result.end(), {blend(outline[i], next, 0.25f), blend(outline[i], next, 0.75f)});
    }
    return result;
}

}  // namespace

float signedDistance(const std::vector<Vec2>& outline, Vec2 place) {
    float square = INFINITY;
    bool inside = false;
    Vec2 from = outline.back();
    for (const Vec2 to : outline) {
        const Vec2 gap = blend(from, to, nearestShare(from, to, place)) - place;
        square = std::min(square, glm::dot(gap, gap));
        // Counts the edges crossed to the right of `place`; an odd number means inside. The uneven
        // test counts a shared corner once and skips level edges, which would leave `fraction` no
        // span to divide by. In a square from (0, 0) to (4, 4), the point (1, 2) crosses only the
        // edge at x = 4, so the result is -1.
        if ((from.y > place.y) != (to.y > place.y)) {
            inside ^= place.x < blend(from.x, to.x, fraction(from.y, to.y, place.y));
        }
        from = to;
    }
    return inside ? -std::sqrt(square) : std::sqrt(square);
}

float noiseAt(Vec2 place, float size) {
    // The offset keeps noises of different sizes from sharing their features at the origin.
    return perlinNoise(place.x / size + size, place.y / size - size);
}

Landform::Landform(const Course& course, const Data& terrain)
    : course_(course),
      shoreSlope_(terrain["shore"]["slope"].number(0.01f, 2)),
      shoreWidth_(terrain["shore"]["width"].number(1, 500)),
      bankWidth_(terrain["bankWidth"].number(1, 200)) {
    if (terrain.has("evenness")) evenness_ = terrain["evenness"].number(1, 500);
    if (terrain.has("brink")) brink_ = terrain["brink"].number(1, 500);
    for (const Data& swell : terrain["swells"].items()) {
        swells_.push_back({swell["height"].number(0, 500), swell["size"].number(1, 2000)});
    }
    for (const Data& hill : terrain["hills"].items()) {
        hills_.push_back(
            {hill["at"].vec2(), hill["radius"].number(1, 2000), hill["height"].number(-500, 500)});
    }
    for (const Data& water : terrain["shore"]["outlines"].items()) {
        shores_.push_back(rounded(readOutline(water)));
    }
    // Docks are read last because of this early return. Unlike shores, they keep their sharp
    // corners.
    if (!terrain.has("docks")) return;
    for (const Data& dock : terrain["docks"].items()) docks_.push_back(readOutline(dock));
}

float Landform::heightAt(Vec2 place) const {
    // Comes first, so that neither road nor hill can lift the floor of a dock.
    if (behindQuay(place) < 0) return -dockDepth;
    const Vec3 road = course_.nearest(place);
    const float clearance = glm::distance(place, onPlan(road)) - course_.reach();
    const float shore = inland(place);

    // Carries on below 0 over water: with a slope of 0.5, a point 4 metres out lies at -2.
    float height = std::min(shore, shoreWidth_) * shoreSlope_;
    if (shore > 0) height = blend(height, naturalHeight(place, clearance), smoothstep(0, shoreWidth_, shore));
    for (const Hill& hill : hills_) {
        // The edges are given in reverse, for full height at the centre and none from the radius
        // outwards.
        height += hill.height * smoothstep(hill.radius, 0, glm::distance(place, hill.centre));
    }
    height -= brinkSlope * std::max(clearance - brink_, 0.0f);
    // Blending here would raise the land under a bridge up to its deck.
    if (course_.isBridgeAt(road)) return height;
    // Within the course's reach `clearance` is at most 0, which yields the road's own height.
    return blend(road.y, height, smoothstep(0, bankWidth_, clearance));
}

float Landform::inland(Vec2 place) const {
    float nearest = noShore;
    for (const auto& shore : shores_) nearest = std::min(nearest, signedDistance(shore, place));
    // Moves the shoreline by up to 4.5 metres either way. Without water the result stays near
    // 10000, beyond the widest shore, so the land is wholly natural.
    return nearest + shoreWobble * (noiseAt(place, shoreWobbleSize) - 0.5f);
}

float Landform::behindQuay(Vec2 place) const {
    // No wobble is added, so the edge of the water stays on the outline that `docks` hands out.
    float nearest = noShore;
    for (const auto& dock : docks_) nearest = std::min(nearest, signedDistance(dock, place));
    return nearest;
}

/// The road's heights spread over the land, so that a climbing road lies on a slope.
float Landform::roadLevelNear(Vec2 place) const {
    constexpr int stride = 8;
    float sum = 0, weights = 0;
    for (int i = 0; i <= course_.lastIndex(); i += stride) {
        const Vec3 station = course_.stations()[i].position;
        const Vec2 gap = onPlan(station) - place;
        // The evenness keeps the weight finite at a station itself. With 10, a station right here
        // weighs 1/10000 and one 10 metres off 1/40000, a quarter as much.
        const float square = glm::dot(gap, gap) + evenness_ * evenness_;
        const float weight = 1 / (square * square);
        sum += station.y * weight;
        weights += weight;
    }
    return sum / weights;
}

float Landform::naturalHeight(Vec2 place, float clearance) const {
    float height = roadLevelNear(place);
    for (const Swell& swell : swells_) {
        // The larger a swell, the further it keeps from the road.
        height += swell.height * smoothstep(0.3f, 0.8f, noiseAt(place, swell.size)) *
                  smoothstep(0, swell.size / 2, clearance);
    }
    return height;
}

}  // namespace cs
