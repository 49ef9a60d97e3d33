/*
 * Computes the height of the ground from mounds, a coastline and noise. `heightAt` blends three
 * layers: a beach rising from the water, the upland with its roughness behind it, and the level of
 * the asphalt, which takes over near roads and yards. The asphalt comes in through the survey that
 * the caller passes, so `uplandAt` can serve before any paving exists.
 */
#include "content/world/relief.h"

#include "content/maps/landform.h"

namespace cs {
namespace {

// Metres.
constexpr float seaDepth = 6;
constexpr float shoreWidth = 46;
constexpr float verge = 3;  ///< Beside the asphalt, and as level as that.
constexpr float swellHeight = 9, swellSize = 120;
constexpr float cragSize = 47;
constexpr float coveDepth = 36, coveSize = 90;

constexpr float shoreSlope = 0.08f;
constexpr float uplandWeight = 1e-3f;  ///< Against the roads': it decides only where there are none.

std::vector<Relief::Mound> readMounds(const Data& list) {
    std::vector<Relief::Mound> mounds;
    for (const Data& mound : list.items()) {
        const float radius = mound["radius"].number(2, 1000);
        mounds.push_back({readPlace(mound["at"]), mound.has("top") ? mound["top"].number(0, radius - 1) : 0,
                          radius, mound.has("height") ? mound["height"].number(0, 300) : 0});
    }
    return mounds;
}

}  // namespace

Relief::Relief(const Data& terrain)
    : dock{readPlace(terrain["dock"]["from"]), readPlace(terrain["dock"]["to"])},
      lakes(readMounds(terrain["lakes"])),
      level_(terrain["level"].number(1, 20)),
      uplands_(readMounds(terrain["uplands"])),
      peaks_(readMounds(terrain["peaks"])),
      plains_(readMounds(terrain["plains"])) {
    for (const Data& point : terrain["coast"].items(3)) coast.push_back(readPlace(point));
}

float Relief::uplandAt(Vec2 place) const {
    float height = level_;
    for (const Mound& upland : uplands_) height += upland.height * upland.shareAt(place);
    return height;
}

float Relief::roughnessAt(Vec2 place) const {
    float height = swellHeight * smoothstep(0.35f, 0.85f, noiseAt(place, swellSize));
    // Plains flatten the swell before the peaks are added, so a peak on a plain keeps its full
    // height.
    for (const Mound& plain : plains_) height *= 1 - plain.shareAt(place);
    for (const Mound& peak : peaks_) {
        const float share = fraction(peak.radius, 0, glm::distance(place, peak.centre));
        if (share > 0)
            height += peak.height * share * std::sqrt(share) * (0.6f + 0.8f * noiseAt(place, cragSize));
    }
    return height;
}

float Relief::inland(Vec2 place) const {
    float distance = -signedDistance(coast, place) + coveDepth * (noiseAt(place, coveSize) - 0.5f);
    for (const Mound& lake : lakes) {
        const float fromCentre = glm::distance(place, lake.centre);
        // With noise between 0 and 1 a lake widens to 1.3 radii at most, so one this far off
        // cannot be nearer than the water already found.
        if (fromCentre - 2 * lake.radius > distance) continue;
        distance = std::min(distance, fromCentre - lake.radius * (0.7f + 0.6f * noiseAt(place, lake.radius)));
    }
    return distance;
}

float Relief::heightAt(Vec2 place, const Paving::Survey& paving) const {
    if (dock.contains(place)) return -seaDepth;
    const float upland = uplandAt(place);
    // With no road near, `paving.weight` is 0 and this is the upland itself; the small weight also
    // keeps the divisor from being 0.
    const float road = (paving.weightedHeight + uplandWeight * upland) / (paving.weight + uplandWeight);
    const float paved = blend(road, paving.yardHeight, paving.yardShare);
    if (paving.clearance <= verge) return paved;

    const float fromWater = inland(place);
    // 25 m inland the beach is 2 m high, if `level_` allows; 75 m out it has reached the sea bed.
    const float shore = std::clamp(fromWater * shoreSlope, -seaDepth, level_);
    const float wild = blend(shore, upland + roughnessAt(place), smoothstep(0, 2 * shoreWidth, fromWater));
    // A survey's clearance starts at `reach`, so where no asphalt is found this is `wild` alone,
    // with no step on the way there.
    return blend(paved, wild, smoothstep(verge, Paving::reach, paving.clearance));
}

}  // namespace cs
