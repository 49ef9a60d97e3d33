/*
 * Assembles a map's road, props and ground into one scenery, with the bulks that stand in it. The
 * terrain is made first, since the props, cuttings and ground all depend on it.
 */
#include "content/maps/map_scenery.h"

#include "content/maps/ground.h"
#include "content/maps/road.h"

namespace cs {
namespace {

/// Lines the road with boxes wherever it runs in a cutting whose side would swallow a camera.
void addCuttings(std::vector<Bulk>& bulks, const Course& course, const Terrain& terrain) {
    constexpr Vec3 size{6, 8, 12};
    constexpr float setback = 1, lowestSide = 2.5f;
    for (float along = course.alongAt(0); along < course.alongAt(course.lastIndex()); along += size.z) {
        for (const float side : {-1.0f, 1.0f}) {
            // Half the box's width is added, so that its near face stands 1 metre outside the
            // course's reach.
            const Pose foot = course.poseAt(along, side * (course.reach() + setback + size.x / 2));
            // Land less than 2.5 metres above the road at this spot needs no box.
            if (terrain.heightAt(onPlan(foot.position)) < foot.position.y + lowestSide) continue;
            bulks.push_back({{foot.toWorld(axis::up * (size.y / 3)), foot.rotation}, size});
        }
    }
}

}  // namespace

MapScenery buildScenery(const MapData& map) {
    const Terrain terrain(map.course, map.file["terrain"]);
    auto [props, bulks] = dressMap(map.course, terrain, map.file);
    // Has to run before `bulks` is moved into the scenery below.
    addCuttings(bulks, map.course, terrain);
    MapScenery scenery{{buildRoad(map.course, map.file["road"]), std::move(props)}, std::move(bulks)};
    std::ranges::move(buildGround(terrain.facets(), map.file["ground"]), std::back_inserter(scenery.chunks));
    return scenery;
}

}  // namespace cs
