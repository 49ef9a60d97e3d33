#include "content/maps/terrain.h"

#include "platform/core/random.h"

namespace cs {
namespace {

// Metres.
constexpr float margin = 580;  ///< Beyond the road: the longest draw distance, and a coarse cell.
constexpr float finestCell = 9;
constexpr float coarsestCell = 8 * finestCell;
constexpr float cellPerClearance = 0.42f;  ///< How cells grow away from the road.
constexpr float openWater = 30;            ///< From the shore; beyond it no detail shows.
constexpr float tuck = 0.1f;               ///< The land starts this far below the road's edge.
constexpr float roadsideGap = 4;           ///< Keeps other points from breaking the road's edge.
constexpr float quayBatter = 0.15f;        ///< From the line of a quay to its top, and to its foot.

constexpr int roadsideStride = 2;

/// Metres between a quay's points.
float quayStepAt(float clearance) {
    return std::clamp(clearance * cellPerClearance / 2, finestCell, coarsestCell);
}

}  // namespace

Terrain::Terrain(const Course& course, const Data& terrain)
    : course_(course), landform_(course, terrain), sheet_(3 * coarsestCell) {
    std::vector<Vec3> points;
    addRoadside(points);
    const int roadsidePoints = static_cast<int>(points.size());
    addUnderBridges(points);

    Bounds road;
    for (const Vec3 point : points) road.include(point);
    for (const std::vector<Vec2>& dock : landform_.docks()) {
        for (std::size_t i = 0; i < dock.size(); ++i) addQuay(points, dock[i], dock[(i + 1) % dock.size()]);
    }
    for (float x = road.min.x - margin; x < road.max.x + margin; x += coarsestCell) {
        for (float z = road.min.z - margin; z < road.max.z + margin; z += coarsestCell) {
            addCountry(points, {x, z}, coarsestCell);
        }
    }

    std::vector<Vec2> plan;
    plan.reserve(points.size());
    for (const Vec3 point : points) plan.push_back(onPlan(point));
    for (const auto& [a, b, c] : triangulate(plan)) {
        const bool underRoad = std::max({a, b, c}) < roadsidePoints &&
                               course.clearance((plan[a] + plan[b] + plan[c]) / 3.0f) < 0;
        if (!underRoad) sheet_.add({points[a], points[b], points[c]});
    }
}

float Terrain::heightAt(Vec2 place) const {
    const std::optional<float> height = sheet_.heightAt(place);
    return height ? *height : landform_.heightAt(place);
}

float Terrain::slopeAt(Vec2 place) const {
    const Vec2 rise = Vec2(heightAt(place + Vec2(1, 0)), heightAt(place + Vec2(0, 1))) - heightAt(place);
    return glm::degrees(std::atan(glm::length(rise)));
}

Vec2 Terrain::towardsWater(Vec2 place) const {
    const auto fall = [&](Vec2 step) {
        return landform_.inland(place - step) - landform_.inland(place + step);
    };
    return {fall({finestCell, 0}), fall({0, finestCell})};
}

void Terrain::addRoadside(std::vector<Vec3>& points) const {
    for (int i = 0; i <= course_.lastIndex(); ++i) {
        const Course::Station& station = course_.stations()[i];
        const bool isEnd = i == 0 || i == course_.lastIndex();
        if (station.onBridge || (!isEnd && i % roadsideStride != 0)) continue;
        for (const float side : {-1.0f, 1.0f}) points.push_back(station.point(side * course_.reach(), -tuck));
        if (isEnd) points.push_back(station.point(0, -tuck));
    }
}

void Terrain::addUnderBridges(std::vector<Vec3>& points) const {
    for (int i = 0; i <= course_.lastIndex(); i += roadsideStride) {
        const Course::Station& station = course_.stations()[i];
        if (!station.onBridge) continue;
        for (const float side : {-1.0f, 1.0f}) {
            const Vec2 place = onPlan(station.point(side * course_.reach()));
            points.push_back(atHeight(place, std::min(landform_.heightAt(place), station.position.y - tuck)));
        }
    }
}

/// Pairs of points, one just ashore and one just afloat, between which the sheet drops like a wall.
void Terrain::addQuay(std::vector<Vec3>& points, Vec2 from, Vec2 to) const {
    const Vec2 along = onPlan(directionOf(atHeight(to - from, 0)));
    const Vec2 aside = Vec2(along.y, -along.x) * quayBatter;
    const auto addPair = [&](Vec2 place) {
        for (const Vec2 point : {place + aside, place - aside}) {
            points.push_back(atHeight(point, landform_.heightAt(point)));
        }
    };
    const float last = glm::distance(from, to) - 4 * quayBatter;
    for (float done = 4 * quayBatter; done < last - 1;) {
        const Vec2 place = from + along * done;
        addPair(place);
        done += quayStepAt(course_.clearance(place));
    }
    addPair(from + along * last);
}

/// Gives a square one point, somewhere near its middle, or quarters it if that is too few.
void Terrain::addCountry(std::vector<Vec3>& points, Vec2 centre, float size) const {
    const float clearance = course_.clearance(centre);
    if (size > finestCell && size > clearance * cellPerClearance &&
        (clearance < size ||
         std::min(landform_.inland(centre), landform_.behindQuay(centre)) > -openWater - size / 2)) {
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
            addCountry(points, centre + corner * (size / 4), size / 2);
        }
        return;
    }
    Random random(points.size());
    const Vec2 place = centre + size * Vec2{random.range(-0.3f, 0.3f), random.range(-0.3f, 0.3f)};
    if (std::abs(landform_.behindQuay(place)) < quayStepAt(clearance) / 2) return;
    if (clearance > size + roadsideGap || course_.clearance(place) > roadsideGap) {
        points.push_back(atHeight(place, landform_.heightAt(place)));
    }
}

}  // namespace cs
