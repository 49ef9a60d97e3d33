/*
 * Turns a map's road data into stations 3 m apart that the other queries read. The constructor
 * first collects a Profile of curvatures and heights, section by section, then eases both lists
 * and walks along them, adding up the heading to place each station. Bridges are marked last,
 * since they need finished stations and the start and finish indices. After that nothing changes,
 * and poseAt, nearest, clearance and isBridgeAt only interpolate or search the stations.
 */
#include "content/maps/course.h"

namespace cs {
namespace {

// Stations to either side over which a change is spread.
constexpr int bendEasing = 2;
// Easing runs twice, so a change in height reaches 12 stations, or 36 m, to either side, and a
// change in curvature 4.
constexpr int slopeEasing = 6;

constexpr float steepestSlope = 0.15f;

/// The road before it is eased: one value for each station.
struct Profile {
    // Starts with one entry to match the first height. Both lists must stay equally long, as the
    // constructor reads them by one index.
    std::vector<float> curvatures{0};
    std::vector<float> heights;

    int lastIndex() const { return static_cast<int>(heights.size()) - 1; }

    void extend(float length, float turn, float endHeight) {
        // The length is rounded to whole stations, and the turn is divided by the rounded length,
        // so the full angle is kept: 100 m becomes 33 steps, or 99 m.
        const int steps = std::max(1, roundToInt(length / Course::spacing));
        const float startHeight = heights.back();
        for (int step = 1; step <= steps; ++step) {
            curvatures.push_back(radians(turn) / (steps * Course::spacing));
            heights.push_back(blend(startHeight, endHeight, static_cast<float>(step) / steps));
        }
    }

    void extendLevel(float length) { extend(length, 0, heights.back()); }
};

float readHeight(const Data& height) {
    return height.number(-1000, 1000);
}

void addSection(Profile& profile, const Data& section) {
    // Left is negative and right positive. A given turn is at least 1 degree, so 0 can stand for a
    // straight.
    float turn = 0;
    if (section.has("left")) turn = -section["left"].number(1, 300);
    if (section.has("right")) turn = section["right"].number(1, 300);
    // The length of an arc is angle times radius: 90 degrees at 50 m gives 78.5 m, which may climb
    // at most 11.8 m.
    const float length = turn == 0 ? section["straight"].number(Course::spacing, 1000)
                                   : radians(std::abs(turn)) * section["radius"].number(15, 500);

    const float from = profile.heights.back();
    const float to = section.has("height") ? readHeight(section["height"]) : from;
    if (std::abs(to - from) > steepestSlope * length) section["height"].fail("makes the road too steep");
    profile.extend(length, turn, to);
}

std::vector<float> averaged(const std::vector<float>& values, int radius) {
    const int count = static_cast<int>(values.size());
    std::vector<float> result;
    for (int i = 0; i < count; ++i) {
        double sum = 0;
        // Past either end the end value is repeated, so the window always holds 2 * radius + 1
        // values. With a radius of 2, a jump from 0 to 1 becomes 0.2, 0.4, 0.6, 0.8.
        for (int j = i - radius; j <= i + radius; ++j) sum += values[std::clamp(j, 0, count - 1)];
        result.push_back(static_cast<float>(sum / (2 * radius + 1)));
    }
    return result;
}

/// Averaging twice leaves no kink in the values, nor in their rate of change.
std::vector<float> eased(const std::vector<float>& values, int radius) {
    return averaged(averaged(values, radius), radius);
}

}  // namespace

Course::Course(const Data& road)
    : startMarked_(road["gantries"].has("start")),
      finishMarked_(road["gantries"].has("finish")),
      width_(road["width"].number(10, 24)),
      shoulder_(road["shoulder"].number(1.5f, 5)) {
    Profile profile{.heights = {readHeight(road["height"])}};
    profile.extendLevel(road["leadIn"].number(24, 200));
    startIndex_ = profile.lastIndex();
    for (const Data& section : road["sections"].items(1)) addSection(profile, section);
    finishIndex_ = profile.lastIndex();
    profile.extendLevel(road["runOff"].number(24, 500));

    const std::vector<float> curvatures = eased(profile.curvatures, bendEasing);
    const std::vector<float> heights = eased(profile.heights, slopeEasing);
    // Starting behind the origin by the lead-in, here along +z, brings the start line to the
    // origin or close to it. startIndex_ must be set by now.
    Vec2 place{0, alongAt(0)};
    float heading = 0;
    for (std::size_t i = 0; i < heights.size(); ++i) {
        // Half the turn comes before the station and half after, so `right` is square to the
        // middle of the bend there, not to one end of it.
        const float halfTurn = curvatures[i] * spacing / 2;
        heading += halfTurn;
        const Vec3 right{std::cos(heading), 0, -std::sin(heading)};
        stations_.push_back({atHeight(place, heights[i]), right, curvatures[i]});
        heading += halfTurn;
        place += spacing * Vec2(std::sin(heading), std::cos(heading));
    }
    if (!road.has("bridges")) return;
    for (const Data& bridge : road["bridges"].items()) addBridge(bridge);
}

void Course::addBridge(const Data& bridge) {
    const float from = bridge["from"].number(0, length());
    const float to = bridge["to"].number(from, length());
    for (int i = startIndex_; i <= finishIndex_; ++i) {
        // Both ends are left out: a bridge from 30 to 60 marks the stations at 33 to 57.
        if (alongAt(i) <= from || alongAt(i) >= to) continue;
        stations_[i].onBridge = true;
        bridged_.push_back(stations_[i].position);
    }
}

Pose Course::poseAt(float along, float across) const {
    const float index = along / spacing + startIndex_;
    const float onRoad = std::clamp<float>(index, 0, lastIndex());
    // Held one short of the last so that before + 1 exists. At or past the far end the share is 1,
    // and what is left of the index is added along `forward`.
    const int before = std::min(static_cast<int>(onRoad), lastIndex() - 1);
    const Station station = between(stations_[before], stations_[before + 1], onRoad - before);
    return {station.point(across) + station.forward() * ((index - onRoad) * spacing),
            lookRotation(station.forward())};
}

Vec3 Course::nearest(Vec2 place) const {
    Vec3 best{};
    float bestSquare = INFINITY;
    int bestIndex = 0;
    const auto search = [&](int first, int end, int stride) {
        for (int i = std::max(first, 0); i < std::min(end, lastIndex()); i += stride) {
            const Vec3 from = stations_[i].position;
            const Vec3 to = stations_[std::min(i + stride, lastIndex())].position;
            const Vec3 point = blend(from, to, nearestShare(onPlan(from), onPlan(to), place));
            const Vec2 gap = onPlan(point) - place;
            if (glm::dot(gap, gap) >= bestSquare) continue;
            best = point;
            bestSquare = glm::dot(gap, gap);
            bestIndex = i;
        }
    };

    // Long chords find the neighbourhood, and the stations there the point.
    constexpr int chord = 8;
    search(0, lastIndex(), chord);
    // A chord cuts across a bend and may pass closer to `place` than the road does, so its
    // distance must be forgotten or it could reject every real segment.
    bestSquare = INFINITY;
    // Covers the best chord and half a chord to either side: for station 40, the segments from 36
    // to 51.
    search(bestIndex - chord / 2, bestIndex + chord + chord / 2, 1);
    return best;
}

float Course::clearance(Vec2 place) const {
    return glm::distance(place, onPlan(nearest(place))) - reach();
}

bool Course::isBridgeAt(Vec3 point) const {
    // At 1.8 m, just over half the spacing, the circles of neighbouring stations overlap and leave
    // no gap. Height counts too, so a road far below a bridge does not match.
    return std::ranges::any_of(bridged_,
                               [&](Vec3 station) { return glm::distance(station, point) < 0.6f * spacing; });
}

}  // namespace cs
