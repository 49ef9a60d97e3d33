/*
 * Reads the chase's data file into one `ChaseData`, with a range for its numbers, and turns places
 * on the plan into points on the ground. Road blocks take their direction and width from the
 * nearest road, while spawn points carry a heading of their own. `loadChase` needs the world
 * first, since the ground, the roads and the named start come from it.
 */
#include "scenes/chase/chase_data.h"

#include "platform/engine.h"

namespace cs {

namespace {

Pose onGround(const WorldData& world, const Data& place, const Data& heading) {
    return {world.onGround(readPlace(place)), euler(0, heading.number(-360, 360), 0)};
}

ChaseData::RoadBlock acrossRoad(const WorldData& world, Vec2 place) {
    const auto [road, index] = world.paving.nearestStation(place);
    // Stations lie `spacing` apart, so the index gives the distance along the road: station 12 at
    // a spacing of 5 is 60 along.
    const Pose middle = road.poseAt(static_cast<float>(index) * road.spacing);
    // The heading is flattened, so that a block on a slope turns with the road but does not tilt
    // with it.
    return {{world.onGround(onPlan(middle.position)), lookRotation(atHeight(onPlan(middle.forward()), 0))},
            road.width};
}

}  // namespace

ChaseData loadChase(Engine& engine, const WorldData& world) {
    const Data file = engine.resources().data("chase");
    ChaseData chase{.start = world.spot(file["start"].text())};

    const Data pursuit = file["pursuit"];
    for (const Data& level : pursuit["levels"].items(3)) chase.levels.push_back(level.integer(1, 3600));
    chase.limit = pursuit["limit"].integer(1, 30);
    chase.health = pursuit["health"].integer(1, 1000);
    for (const Data& car : file["cars"].items(3))
        chase.cars.push_back({car["body"].text(), car["topSpeed"].number(10, 200)});
    chase.behind = file["behind"]["distance"].number(10, 200);

    for (const Data& spawner : file["spawners"].items(1)) {
        chase.spawners.push_back({{world.onGround(readPlace(spawner["at"]))},
                                  spawner["size"].vec2(),
                                  onGround(world, spawner["from"], spawner["heading"])});
    }
    for (const Data& place : file["roadBlocks"]["at"].items())
        chase.roadBlocks.push_back(acrossRoad(world, readPlace(place)));

    const Data hideouts = file["hideouts"];
    chase.hideoutRadius = hideouts["radius"].number(2, 50);
    // The radius just read is the lower bound, so it has to be read first: with a radius of 8, a
    // reach of 6 is out of range.
    chase.hideoutReach = hideouts["reach"].number(chase.hideoutRadius, 200);
    for (const Data& place : hideouts["at"].items(1))
        chase.hideouts.push_back(world.onGround(readPlace(place)));
    return chase;
}

}  // namespace cs
