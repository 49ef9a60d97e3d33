/*
 * Turns the `traffic` table of the world's file into ways for cars to follow. One road network,
 * built from the world, is asked for a way for each tour and for a closed loop for each road and
 * direction that the oncoming stretches name. Stretches point to their loops by index, so loops
 * are only appended and never reordered.
 */
#include "content/world/traffic_plan.h"

#include "content/world/road_network.h"

namespace cs {

namespace {

// Finds or adds the loop that `stretch` runs on. Two stretches on one road in one direction share
// a loop; the same road driven the other way gets a second.
int loopOf(TrafficPlan& plan, const RoadNetwork& network, const WorldData& world, const Data& stretch) {
    const std::string road = stretch["road"].text();
    const bool against = stretch.has("against") && stretch["against"].boolean();
    const auto known = std::ranges::find_if(plan.loops, [&](const TrafficPlan::Loop& loop) {
        return loop.road == road && loop.against == against;
    });
    if (known != plan.loops.end()) return static_cast<int>(known - plan.loops.begin());
    if (!world.road(road).closed) stretch["road"].fail("is not a closed road");
    plan.loops.push_back({road, against, network.loop(world.road(road), against)});
    return static_cast<int>(plan.loops.size()) - 1;
}

}  // namespace

TrafficPlan planTraffic(const WorldData& world) {
    const Data traffic = world.file["traffic"];
    TrafficPlan plan{.topSpeed = traffic["topSpeed"].number(10, 60),
                     .spacing = traffic["spacing"].number(50, 5000)};
    for (const Data& body : traffic["bodies"].items(1)) plan.bodies.push_back(body.text());
    for (const Data& paint : traffic["paints"].items(1)) plan.paints.push_back(paint.color());

    const RoadNetwork network(world);
    for (const Data& tour : traffic["tours"].items()) {
        std::vector<Vec2> via;
        for (const Data& place : tour["via"].items()) via.push_back(readPlace(place));
        const WorldRoad& from = world.road(tour["from"].text());
        // Without a `to`, the tour comes back to the yard it left.
        const WorldRoad& to = tour.has("to") ? world.road(tour["to"].text()) : from;
        plan.tours.push_back({network.tour(from, via, to, tour)});
    }
    for (const Data& stretch : traffic["oncoming"].items()) {
        const int loop = loopOf(plan, network, world, stretch);
        const Vec2 at = readPlace(stretch["at"]);
        // Taken only after `loopOf`, which may grow `plan.loops` and move what it holds.
        const std::vector<Pose>& way = plan.loops[loop].way;
        // Nearest on the plan, with height left out; the first of equals wins.
        const auto start = std::ranges::min_element(
            way, {}, [&](const Pose& pose) { return glm::distance(onPlan(pose.position), at); });
        plan.oncoming.push_back(
            {loop, static_cast<int>(start - way.begin()), at, stretch["reach"].number(20, 1000)});
    }
    return plan;
}

}  // namespace cs
