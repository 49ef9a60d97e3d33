/*
 * Finds driving routes over the roads as shortest paths through a graph. Each station of a road
 * gives two nodes, one per way, whose places lie in `places_` road after road; `ahead` supplies
 * the edges along a lane and `turns_` those between roads. The constructor must lay out the places
 * before it calls `findTurns`, which numbers its nodes by them. `tour` and `loop` build chains of
 * nodes, and `evenlySpaced` makes poses of them.
 */
#include "content/world/road_network.h"

#include <queue>

#include <fmt/format.h>

namespace cs {

namespace {

// Metres. A turn cuts across from `turnLead` before the end of one road to as far along the next. Two roads
// meet where the end of one lies within `turnReach` of the other's centre line.
constexpr float turnLead = 10;
constexpr float turnReach = 6;

int stationsIn(float metres, const WorldRoad& road) {
    return std::max(1, roundToInt(metres / road.spacing));
}

}  // namespace

RoadNetwork::RoadNetwork(const WorldData& world) : world_(world) {
    const std::vector<WorldRoad>& roads = world.paving.roads;
    for (int road = 0; road < std::ssize(roads); ++road) {
        firstIndex_.push_back(static_cast<int>(places_.size()));
        for (int station = 0; station < stations(road); ++station) {
            // -1 comes first, as `indexOf` and `nodeAt` count on it. Its lane lies left of the
            // middle as seen along the road, which is the right-hand side for whoever drives back.
            for (const int way : {-1, 1}) {
                const float along = static_cast<float>(station) * roads[road].spacing;
                const Pose lane = roads[road].poseAt(along, static_cast<float>(way) * roads[road].width / 4);
                places_.push_back(world.onGround(onPlan(lane.position)));
            }
        }
    }
    findTurns();
}

// Works by address, so `road` must be an element of `paving.roads` itself, not a copy.
int RoadNetwork::roadIndex(const WorldRoad& road) const {
    return static_cast<int>(&road - world_.paving.roads.data());
}

int RoadNetwork::stations(int road) const {
    const WorldRoad& data = world_.paving.roads[road];
    // A loop's last point is its first again.
    return static_cast<int>(data.centreLine.size()) - (data.closed ? 1 : 0);
}

int RoadNetwork::indexOf(const Node& node) const {
    return firstIndex_[node.road] + 2 * node.station + (node.way > 0 ? 1 : 0);
}

RoadNetwork::Node RoadNetwork::nodeAt(int index) const {
    // The last road that starts at or before `index`: with roads starting at 0, 80 and 200, node
    // 115 is 35 into road 1, so station 17, way 1.
    const int road = static_cast<int>(std::ranges::upper_bound(firstIndex_, index) - firstIndex_.begin()) - 1;
    const int within = index - firstIndex_[road];
    return {road, within / 2, within % 2 == 1 ? 1 : -1};
}

std::optional<RoadNetwork::Node> RoadNetwork::ahead(const Node& node) const {
    const int count = stations(node.road);
    int station = node.station + node.way;
    if (world_.paving.roads[node.road].closed) {
        // `count` is added because -1 % `count` would stay -1.
        station = (station + count) % count;
    } else if (station < 0 || station >= count) {
        return std::nullopt;
    }
    return Node{node.road, station, node.way};
}

std::optional<int> RoadNetwork::stationNear(int road, Vec2 place) const {
    const std::vector<Vec3>& line = world_.paving.roads[road].centreLine;
    const auto nearest =
        std::ranges::min_element(line, {}, [&](Vec3 point) { return glm::distance(onPlan(point), place); });
    if (glm::distance(onPlan(*nearest), place) > turnReach) return std::nullopt;
    return static_cast<int>(nearest - line.begin()) % stations(road);
}

void RoadNetwork::findTurns() {
    const std::vector<WorldRoad>& roads = world_.paving.roads;
    const auto add = [&](Node from, Node to) {
        // On a loop, a station beyond the join is wrapped round. On a through road it means that
        // there is no room for the turn, which is dropped.
        for (Node* node : {&from, &to}) {
            const int count = stations(node->road);
            if (roads[node->road].closed) node->station = (node->station % count + count) % count;
            if (node->station < 0 || node->station >= count) return;
        }
        turns_.emplace_back(indexOf(from), indexOf(to));
    };

    for (int road = 0; road < std::ssize(roads); ++road) {
        if (roads[road].closed) continue;
        const int lead = stationsIn(turnLead, roads[road]);
        for (const int end : {0, stations(road) - 1}) {
            const int arriving = end == 0 ? -1 : 1;
            for (int other = 0; other < std::ssize(roads); ++other) {
                const std::optional<int> station =
                    other == road ? std::nullopt : stationNear(other, onPlan(roads[road].centreLine[end]));
                if (!station) continue;
                const int otherLead = stationsIn(turnLead, roads[other]);
                // With the end at station 40 and leads of 2, a turn leaves at 38 and joins the
                // other road, met at its station 10, at 12 or 8, depending on `way`. The second
                // line is the way back: from 8 or 12 into 38, away from the end.
                for (const int way : {-1, 1}) {
                    add({road, end - arriving * lead, arriving}, {other, *station + way * otherLead, way});
                    add({other, *station - way * otherLead, way}, {road, end - arriving * lead, -arriving});
                }
            }
        }
    }
    // Two roads that meet end to end find the same turns twice. `shortestWay` also needs them
    // sorted, to look them up by their first node.
    std::ranges::sort(turns_);
    turns_.erase(std::unique(turns_.begin(), turns_.end()), turns_.end());
}

RoadNetwork::Node RoadNetwork::deadEnd(int road, const Data& table) const {
    const WorldRoad& data = world_.paving.roads[road];
    const auto meetsAnother = [&](int end) {
        for (int other = 0; other < std::ssize(world_.paving.roads); ++other) {
            if (other != road && stationNear(other, onPlan(data.centreLine[end]))) return true;
        }
        return false;
    };
    const int last = stations(road) - 1;
    // Exactly one end must meet another road; the other is taken to lie in a yard.
    if (data.closed || meetsAnother(0) == meetsAnother(last))
        table.fail("names a road that does not end in a yard");
    const int end = meetsAnother(0) ? last : 0;
    const int leaving = end == 0 ? 1 : -1;
    return {road, end + leaving * stationsIn(homeOffset, data), leaving};
}

std::vector<RoadNetwork::Node> RoadNetwork::shortestWay(const Node& from, const Node& to) const {
    std::vector<float> distance(places_.size(), INFINITY);
    std::vector<int> previous(places_.size(), -1);
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    distance[indexOf(from)] = 0;
    open.push({0, indexOf(from)});

    const int goal = indexOf(to);
    while (!open.empty()) {
        const auto [reached, index] = open.top();
        open.pop();
        if (index == goal) break;
        // A node is pushed again whenever a shorter way to it turns up; this skips the outdated
        // entries.
        if (reached > distance[index]) continue;
        const auto consider = [&, reached = reached, index = index](int next) {
            const float through = reached + glm::distance(places_[index], places_[next]);
            if (through >= distance[next]) return;
            distance[next] = through;
            previous[next] = index;
            open.push({through, next});
        };
        if (const std::optional<Node> next = ahead(nodeAt(index))) consider(indexOf(*next));
        for (auto turn = std::ranges::lower_bound(turns_, index, {}, &Turn::first);
             turn != turns_.end() && turn->first == index; ++turn)
            consider(turn->second);
    }

    std::vector<Node> way;
    // An empty way means that there is none; from a node to itself it is that one node.
    if (distance[goal] == INFINITY) return way;
    for (int index = goal; index != -1; index = previous[index]) way.push_back(nodeAt(index));
    std::ranges::reverse(way);
    return way;
}

std::vector<Pose> RoadNetwork::tour(const WorldRoad& from, std::span<const Vec2> via, const WorldRoad& to,
                                    const Data& table) const {
    const Node home = deadEnd(roadIndex(from), table);
    Node back = deadEnd(roadIndex(to), table);
    // `deadEnd` faces away from the road's end, but the tour arrives there, in the opposite lane.
    back.way = -back.way;

    // Each place may be passed in either lane: of all the ways, the shortest wins.
    struct Choice {
        Node node;
        std::vector<Node> way;  ///< From home to here.
        float length;
    };
    const auto lengthOf = [&](const std::vector<Node>& way) {
        float length = 0;
        for (std::size_t i = 1; i < way.size(); ++i)
            length += glm::distance(places_[indexOf(way[i - 1])], places_[indexOf(way[i])]);
        return length;
    };
    // Holds the best way to each lane of the latest place. Both are kept because the longer may
    // win later: 540 m and then 200 beat 500 and then 300.
    std::vector<Choice> reached{{home, {home}, 0}};
    const auto goOn = [&](std::initializer_list<Node> targets) {
        std::vector<Choice> next;
        for (const Node& target : targets) {
            std::optional<Choice> best;
            for (const Choice& choice : reached) {
                const std::vector<Node> leg = shortestWay(choice.node, target);
                const float length = choice.length + lengthOf(leg);
                if (leg.empty() || (best && best->length <= length)) continue;
                best = Choice{target, choice.way, length};
                // A leg begins with the node at which the way so far ends, so that one is skipped.
                best->way.insert(best->way.end(), leg.begin() + 1, leg.end());
            }
            if (best) next.push_back(std::move(*best));
        }
        reached = std::move(next);
    };

    for (const Vec2 place : via) {
        const auto [onRoad, index] = world_.paving.nearestStation(place);
        const int nearest = roadIndex(onRoad);
        const int station = index % stations(nearest);
        goOn({{nearest, station, 1}, {nearest, station, -1}});
        if (reached.empty()) table.fail(fmt::format("has no way by the roads to [{}, {}]", place.x, place.y));
    }
    goOn({back});
    if (reached.empty()) table.fail("has no way by the roads into " + to.name);
    return evenlySpaced(reached.front().way);
}

std::vector<Pose> RoadNetwork::loop(const WorldRoad& road, bool against) const {
    const int index = roadIndex(road);
    std::vector<Node> way{{index, 0, against ? -1 : 1}};
    // `road` must be a loop, as `ahead` has nothing to give at the end of a through road. As many
    // steps as stations lead back to the first node, so the way closes.
    for (int i = 0; i < stations(index); ++i) way.push_back(*ahead(way.back()));
    return evenlySpaced(way);
}

std::vector<Pose> RoadNetwork::evenlySpaced(const std::vector<Node>& nodes) const {
    std::vector<Vec3> spaced{places_[indexOf(nodes.front())]};
    float since = 0;  // Metres from the last point.
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        const Vec3 from = places_[indexOf(nodes[i - 1])], to = places_[indexOf(nodes[i])];
        const float length = glm::distance(from, to);
        float along = spacing - since;
        for (; along <= length; along += spacing) spaced.push_back(blend(from, to, along / length));
        // Carries what is left over into the next leg. If `spacing` were 2, a leg of 5 would get
        // points at 2 and 4 and leave 1, so the next leg's first point would come 1 m in.
        since = length - (along - spacing);
    }

    std::vector<Pose> poses;
    for (std::size_t i = 0; i < spaced.size(); ++i) {
        const Vec3 before = spaced[i == 0 ? 0 : i - 1], after = spaced[std::min(i + 1, spaced.size() - 1)];
        // The heading is level even where the road climbs; at both ends it comes from one
        // neighbour only.
        poses.push_back({spaced[i], lookRotation(atHeight(onPlan(after - before), 0))});
    }
    return poses;
}

}  // namespace cs
