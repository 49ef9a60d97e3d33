#pragma once

#include <vector>

#include "platform/core/data.h"

namespace cs {

/// The line that a map's road follows, from one closed end to the other.
/// `along` is in metres past the start line, `across` in metres to the right of the centre line.
class Course {
public:
    static constexpr float spacing = 3;  ///< Metres between stations.

    /// A cross-section of the road. It is level from side to side.
    struct Station {
        Vec3 position;
        Vec3 right;
        float curvature;  ///< One over the radius; positive in a right-hand bend.
        bool onBridge = false;

        Vec3 forward() const { return glm::cross(right, axis::up); }
        Vec3 point(float across, float up = 0) const { return position + right * across + axis::up * up; }
    };

    /// Lays out a map's `[road]`: straights and arcs, eased into each other.
    explicit Course(const Data& road);

    const std::vector<Station>& stations() const { return stations_; }
    int lastIndex() const { return static_cast<int>(stations_.size()) - 1; }
    int startIndex() const { return startIndex_; }
    int finishIndex() const { return finishIndex_; }
    float alongAt(int index) const { return (index - startIndex_) * spacing; }
    /// Metres from the start line to the finish line.
    float length() const { return alongAt(finishIndex_); }
    /// Whether the start line, with its grid, and the finish line are painted and have gantries over them:
    /// a road of the events may run with no finish, or be a yard with neither.
    bool startMarked() const { return startMarked_; }
    bool finishMarked() const { return finishMarked_; }

    float width() const { return width_; }
    /// Metres from the centre line to the barriers.
    float reach() const { return width_ / 2 + shoulder_; }

    /// Upright, at the road's height and facing the way it runs. Past an end, it carries straight on.
    Pose poseAt(float along, float across = 0) const;
    /// The point of the centre line that is nearest to `place` on the plan.
    Vec3 nearest(Vec2 place) const;
    /// Metres from `place` to the nearest barrier; negative on the road.
    float clearance(Vec2 place) const;
    /// Whether a point of the centre line is on a bridge, where the land passes under the road.
    bool isBridgeAt(Vec3 point) const;

private:
    void addBridge(const Data& bridge);

    std::vector<Station> stations_;
    std::vector<Vec3> bridged_;  ///< The stations that are `onBridge`.
    int startIndex_ = 0;
    int finishIndex_ = 0;
    bool startMarked_, finishMarked_;
    float width_;
    float shoulder_;
};

inline Course::Station between(const Course::Station& from, const Course::Station& to, float share) {
    return {blend(from.position, to.position, share), blend(from.right, to.right, share), from.curvature};
}

/// A point seen from above: (x, z).
inline Vec2 onPlan(Vec3 point) {
    return {point.x, point.z};
}

inline Vec3 atHeight(Vec2 place, float height) {
    return {place.x, height, place.y};
}

/// How far from `from` to `to`, from 0 to 1, the point nearest to `place` lies.
inline float nearestShare(Vec2 from, Vec2 to, Vec2 place) {
    return fraction(0, glm::dot(to - from, to - from), glm::dot(place - from, to - from));
}

}  // namespace cs
