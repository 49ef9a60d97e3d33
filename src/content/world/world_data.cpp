/*
 * Reads the world's layout from its file and then answers lookups by name and by place. Names go
 * through one search that fails on the table they should be in, while places are measured against
 * the districts or the paving.
 */
#include "content/world/world_data.h"

namespace cs {
namespace {

template <class T>
const T& named(const std::vector<T>& all, std::string_view name, const Data& table) {
    const auto found = std::ranges::find(all, name, &T::name);
    if (found == all.end()) table.fail("has no " + std::string(name));
    return *found;
}

}  // namespace

// `relief` is declared before `paving`, so it is ready when the paving asks for upland heights.
WorldData::WorldData(const Data& file)
    : file(file),
      relief(file["terrain"]),
      paving(file["roads"], file["yards"], [this](Vec2 place) { return relief.uplandAt(place); }) {
    for (const std::string& name : file["districts"].keys()) {
        const Data district = file["districts"][name];
        districts.push_back({name, readPlace(district["centre"]), district["radius"].number(10, 1000)});
    }
    if (districts.empty()) file["districts"].fail("is empty");
    // Has to come last, since `heightAt` itself surveys the paving.
    paving.settle([this](Vec2 place) { return heightAt(place); });
}

const WorldRoad& WorldData::road(std::string_view name) const {
    return named(paving.roads, name, file["roads"]);
}

const District& WorldData::district(std::string_view name) const {
    return named(districts, name, file["districts"]);
}

Pose WorldData::spot(std::string_view name) const {
    const Data spot = file["spots"][name];
    return {onGround(readPlace(spot["at"])), euler(0, spot["heading"].number(-360, 360), 0)};
}

// Measures to the circles, not the centres: 300 m from a centre of radius 200 (100 m) beats 150 m
// from one of radius 20 (130 m). The constructor sees to it that there is a district to find.
const District& WorldData::districtAt(Vec2 place) const {
    return *std::ranges::min_element(districts, {},
                                     [&](const District& each) { return each.distanceTo(place); });
}

Pose WorldData::nearestLane(const Pose& car) const {
    const auto [road, index] = paving.nearestStation(onPlan(car.position));
    const Pose middle = road.poseAt(index * road.spacing);
    const bool isAgainst = glm::dot(middle.forward(), car.forward()) < 0;
    // A quarter of the width from the middle: 2 m on a road 8 m wide, with the sign turned for a
    // car going against the road.
    const Pose lane = road.poseAt(index * road.spacing, (isAgainst ? -road.width : road.width) / 4);
    return {onGround(onPlan(lane.position)), lookRotation(isAgainst ? -lane.forward() : lane.forward())};
}

}  // namespace cs
