#pragma once

#include <functional>
#include <string>

#include "content/maps/course.h"

namespace cs {

/// Metres from the origin within which everything in the world lies, along either axis.
inline constexpr float worldExtent = 1200;

/// A point on the plan, within the world.
Vec2 readPlace(const Data& place);

/// A two-way road: a closed loop, or a through road that ends on other roads' centre lines or in yards.
struct WorldRoad {
    std::string name;
    float width;  ///< Metres of asphalt. The middles of its lanes are a quarter of that to either side.
    bool closed;
    float spacing;                 ///< Metres between points; about 5.
    std::vector<Vec3> centreLine;  ///< On the ground. A loop's last point is its first again.

    float length() const { return spacing * (centreLine.size() - 1); }
    /// On the road and facing along it, `across` metres right of the middle. A loop goes round and round.
    Pose poseAt(float along, float across = 0) const;
    /// Metres from the middle to the asphalt's edge, which flares where the road joins another.
    float edgeAt(float along) const;
};

/// A level, paved area: a rectangle whose corners may be rounded, even to a circle.
struct Yard {
    std::string name;
    Vec2 centre, size;
    float rounding;
    float height;

    /// Metres from `place` to its edge; negative inside.
    float clearance(Vec2 place) const;
    /// Clockwise, `outset` metres outside the edge. The number of points does not depend on that.
    std::vector<Vec2> outline(float outset = 0) const;
};

/// The world's roads and yards, and what they mean for the land round them.
class Paving {
public:
    using HeightAt = std::function<float(Vec2)>;

    /// Metres from the asphalt beyond which it has no bearing on the land.
    static constexpr float reach = 30;

    struct Survey {
        float clearance = reach;   ///< Metres to the nearest asphalt, up to `reach`; negative on it.
        float weight = 0;          ///< How much road there is nearby,
        float weightedHeight = 0;  ///< and the sum of its heights, by that weight.
        float yardShare = 0;       ///< How far, from 0 to 1, the nearest yard levels the land
        float yardHeight = 0;      ///< to its own height.
    };
    struct Station {
        const WorldRoad& road;
        int index;
    };

    /// The roads follow `upland`, evened out.
    Paving(const Data& roadTable, const Data& yardTable, const HeightAt& upland);
    /// Lays the centre lines on the ground that has been shaped round them.
    void settle(const HeightAt& ground);

    Survey survey(Vec2 place, const WorldRoad* leftOut = nullptr) const;
    Station nearestStation(Vec2 place) const;

    std::vector<WorldRoad> roads;
    std::vector<Yard> yards;

private:
    struct Stretch {
        Vec2 from, to;
        float height, fromEdge, toEdge;
        std::size_t road;
    };

    void file(const Stretch& stretch);

    /// For each square of a grid, the stretches that bear on it.
    std::vector<std::vector<Stretch>> squares_;
};

}  // namespace cs
