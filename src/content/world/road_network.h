#pragma once

#include <optional>
#include <span>

#include "content/world/world_data.h"

namespace cs {

/// The ways along the world's roads that a car can take in the right-hand lane. It may turn where one road
/// ends on another, but not where two roads cross, and it never turns round.
class RoadNetwork {
public:
    /// Metres between the points of a way.
    static constexpr float spacing = 7;
    /// Metres from the end of a road in a yard at which a tour leaves and comes back.
    static constexpr float homeOffset = 15;

    explicit RoadNetwork(const WorldData& world);

    /// A way out of the yard in which road `from` ends, past each of `via` in turn by the shortest roads, and
    /// into the yard in which road `to` ends: each begins and ends `homeOffset` metres from its yard. Throws
    /// a `DataError`, pointing at `table`, if there is no such way.
    std::vector<Pose> tour(const WorldRoad& from, std::span<const Vec2> via, const WorldRoad& to,
                           const Data& table) const;
    /// Once round a closed road, from its first point, with the road or against it.
    std::vector<Pose> loop(const WorldRoad& road, bool against) const;

private:
    /// Facing one way in one of a road's lanes.
    struct Node {
        int road;
        int station;
        int way;  ///< 1 along the road, -1 against it.

        bool operator==(const Node&) const = default;
    };
    /// Where a car can go from one road onto another that meets it, by the indices of the two nodes.
    using Turn = std::pair<int, int>;

    /// Of one of the world's roads.
    int roadIndex(const WorldRoad& road) const;
    int stations(int road) const;
    int indexOf(const Node& node) const;
    Node nodeAt(int index) const;
    /// The next node along the road, if the road goes on.
    std::optional<Node> ahead(const Node& node) const;
    /// The station of `road` near `place`, if its centre line passes there.
    std::optional<int> stationNear(int road, Vec2 place) const;
    void findTurns();
    /// `homeOffset` metres from the end of `road` that lies in a yard, facing away from it. Throws
    /// `DataError`, pointing at `table`, if just one end of it does not meet another road.
    Node deadEnd(int road, const Data& table) const;

    /// The nodes from `from` to `to`, both included, by the shortest way; empty if there is none.
    std::vector<Node> shortestWay(const Node& from, const Node& to) const;
    std::vector<Pose> evenlySpaced(const std::vector<Node>& nodes) const;

    const WorldData& world_;
    std::vector<int> firstIndex_;  ///< Of each road's nodes.
    std::vector<Vec3> places_;     ///< Of each node, on the ground.
    std::vector<Turn> turns_;      ///< In order.
};

}  // namespace cs
