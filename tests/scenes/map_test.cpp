/*
 * Holds the map files to the rules that driving, cameras and scenery depend on. The parameterised
 * tests run once for each name found in the maps data, so a new map file is covered without
 * touching the code. Some of them build the map into a scene and probe it with physics rays;
 * others work straight on the course, scenery or terrain made from the loaded data. Two plain
 * tests follow: one walks along a quay of the port, the other plants mistakes in a copy of the
 * beach map and reads the error messages.
 */
#include "common/tags.h"
#include "content/maps/map_scenery.h"
#include "content/maps/sky.h"
#include "content/maps/terrain.h"
#include "platform/physics/physics.h"
#include "scenes/maps/map_scene.h"
#include "support/temp_folder.h"
#include "support/test_game.h"

namespace cs {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The names serve as test names too, and GoogleTest accepts only letters, digits and underscores
// there, so map names must keep to these.
std::vector<std::string> mapNames() {
    std::vector<std::string> names;
    for (const std::string& file : Resources(Resources::defaultFolder()).dataIn("maps")) {
        names.push_back(std::filesystem::path(file).filename());
    }
    return names;
}

/// Whatever lands in data/maps/ has to pass these.
class EveryMap : public testing::TestWithParam<std::string> {
protected:
    // The order of these members matters: the map is loaded through the game's engine, and the
    // course refers into the loaded map.
    TestGame game;
    Asset<MapData> map = loadMap(game.engine(), GetParam());
    const Course& course = map->course;
};

INSTANTIATE_TEST_SUITE_P(Maps, EveryMap, testing::ValuesIn(mapNames()),
                         [](const auto& map) { return map.param; });

TEST_P(EveryMap, HasGroundUnderTheWholeRoadAndWallsAllRound) {
    game.build([&](Scene& scene) { addMap(scene, *map); });
    game.playFrames(2);
    const auto distanceTo = [&](Layer layer, Vec3 from, Vec3 direction) {
        const auto hit = game.engine().physics().raycast(from, direction, 50, {layer});
        // A miss becomes infinity, so a gap in the ground or wall fails the same near-comparison
        // as a wrong distance.
        return hit ? hit->distance : INFINITY;
    };

    // Both ends are drawn in by 1 m, which is the distance at which the end walls are expected
    // further down.
    const float first = course.alongAt(0) + 1, last = course.alongAt(course.lastIndex()) - 1;
    for (float along = first; along < last; along += 0.7f) {
        for (const float share : {-1.0f, -0.4f, 0.1f, 0.6f, 1.0f}) {
            // The ray starts 1 m above the road surface, so ground that matches the course is hit
            // at a distance of 1.
            const Vec3 above = course.poseAt(along, share * course.reach()).position + axis::up;
            ASSERT_NEAR(distanceTo(defaultLayer, above, -axis::up), 1, 0.01) << along;
        }
        const Pose middle = course.poseAt(along);
        for (const float side : {-1.0f, 1.0f}) {
            // The left wall is probed near its foot and the right one at 2.5 m, so both a gap at
            // the bottom and a wall that is too low can show up.
            const Vec3 from = middle.toWorld({0, side < 0 ? 0.2f : 2.5f, 0});
            ASSERT_NEAR(distanceTo(layers::barrier, from, middle.right() * side), course.reach(), 0.05)
                << along;
        }
    }
    for (const auto& [along, out] : {std::pair{first, -1.0f}, {last, 1.0f}}) {
        const Pose end = course.poseAt(along);
        EXPECT_NEAR(distanceTo(layers::barrier, end.position + axis::up, end.forward() * out), 1, 0.01);
    }
}

TEST_P(EveryMap, CanBeDriftedWithoutBumps) {
    // This is 100 km/h expressed as stations passed in a second, which turns a change per station
    // into a change per second.
    constexpr float stationsPerSecond = 100 / kmhPerMetrePerSecond / Course::spacing;
    const std::vector<Vec3>& line = map->centreLine;
    // A station needs a neighbour on both sides, so the first and last are left out. Writing i + 1
    // on the left also avoids wrapping below zero for an empty line.
    for (std::size_t i = 1; i + 1 < line.size(); ++i) {
        // This second difference is about spacing² / radius long on a bend, so spacing² divided by
        // it gives the radius back. With a spacing of 1 m, a kink of 0.04 means a radius of 25 m,
        // which passes. On a straight the division by zero gives infinity, which passes too.
        const Vec3 kink = line[i - 1] - 2.0f * line[i] + line[i + 1];
        ASSERT_GT(Course::spacing * Course::spacing / glm::length(onPlan(kink)), 24) << "radius at " << i;
        // Multiplying by the square of the stations per second gives a vertical acceleration. With
        // a spacing of 1 m that factor is about 772, so a kink of 0.002 m gives 1.5 and passes,
        // while 0.003 m gives 2.3 and fails.
        ASSERT_LT(std::abs(kink.y) * stationsPerSecond * stationsPerSecond, 2) << "m/s² upwards at " << i;
        // A point 3 m beyond the edge must be 3 m clear of the road as a whole. Less means that
        // another stretch lies closer than the one it was measured from.
        ASSERT_NEAR(course.clearance(onPlan(course.stations()[i].point(course.reach() + 3))), 3, 0.2)
            << "the road comes too near itself at " << i;
    }
}

TEST_P(EveryMap, StartsAndEndsOnTheLevel) {
    for (float along = course.alongAt(0); along < 10; ++along) {
        ASSERT_FLOAT_EQ(course.poseAt(along).position.y, map->start.position.y);
    }
    EXPECT_NEAR(map->centreLine.back().y, map->finish.position.y, 0.01);
}

TEST_P(EveryMap, KeepsItsPropsOffTheRoad) {
    constexpr float headroom = 4;
    for (const Scenery::Props& props : buildScenery(*map).props) {
        const Mesh& mesh = *props.details.front().mesh;
        for (const Scenery::Placement& placement : props.placements) {
            // A prop further away than its whole scaled diagonal cannot reach the road if its
            // origin lies within its bounds, so its vertices need no look. With a diagonal of 6
            // and a scale of 1.5, one that is 10 m clear is skipped and one at 8 m is examined.
            if (course.clearance(onPlan(placement.position)) >
                glm::length(mesh.bounds.size()) * placement.scale)
                continue;
            const Pose pose{placement.position, euler(0, placement.yaw, 0)};
            for (const Mesh::Vertex& vertex : mesh.vertices) {
                if (vertex.color.a < 255) continue;  // Lamplight may fall on the road.
                const Vec3 point = pose.toWorld(vertex.position * placement.scale);
                // Height counts from the nearest point of the road, not from zero, so the headroom
                // holds on hills too.
                const float height = point.y - course.nearest(onPlan(point)).y;
                ASSERT_TRUE(height < 0 || height > headroom || course.clearance(onPlan(point)) > 0)
                    << "the prop at " << pose.position.x << ", " << pose.position.z;
            }
        }
    }
}

TEST_P(EveryMap, HasAGantryOverEachEndThatItMarksAndNoneOverOneThatItDoesNot) {
    const auto spanned = [&](float along) {
        // A gantry is looked for half a station spacing past the given place, give or take half a
        // metre.
        const Vec3 spot = course.poseAt(along + Course::spacing / 2).position;
        return std::ranges::any_of(buildScenery(*map).props, [&](const Scenery::Props& props) {
            return std::ranges::any_of(props.placements, [&](const Scenery::Placement& placement) {
                return glm::distance(placement.position, spot) < 0.5f;
            });
        });
    };
    EXPECT_EQ(spanned(0), course.startMarked());
    EXPECT_EQ(spanned(course.length()), course.finishMarked());
}

TEST_P(EveryMap, HasLandOrWaterAsFarAsAnyCameraSeesButNoneOverTheRoad) {
    const Terrain terrain(course, map->file["terrain"]);
    // Beyond either end the nearest road point is the end point itself. Land there is exempt from
    // the rule about covering the road.
    const auto isAtAnEnd = [&](Vec2 place) {
        const auto isAt = [&](Vec3 end) { return glm::distance(course.nearest(place), end) < 0.01f; };
        return isAt(map->centreLine.front()) || isAt(map->centreLine.back());
    };
    std::map<std::array<float, 4>, int> uses;
    for (const Facet& facet : terrain.facets()) {
        for (std::size_t i = 0; i < facet.size(); ++i) {
            const Vec2 a = onPlan(facet[i]), b = onPlan(facet[(i + 1) % facet.size()]);
            const Vec3 middle = (facet[i] + facet[(i + 1) % facet.size()]) / 2.0f;
            ASSERT_TRUE(course.clearance(onPlan(middle)) > -0.5f || isAtAnEnd(onPlan(middle)) ||
                        middle.y < course.nearest(onPlan(middle)).y - 0.05f);
            // Neighbouring facets may run along a shared edge in opposite directions. Taking the
            // smaller of the two orders gives them one key: (0,0)-(1,0) and (1,0)-(0,0) both
            // become {0,0,1,0}. The floats are compared exactly, so neighbours must have identical
            // corners on plan.
            ++uses[std::min(std::array{a.x, a.y, b.x, b.y}, std::array{b.x, b.y, a.x, a.y})];
        }
    }
    for (const auto& [edge, count] : uses) {
        const float clearance = course.clearance(Vec2(edge[0] + edge[2], edge[1] + edge[3]) / 2.0f);
        // An edge with a single facet is a border of the land, which is allowed beside the road or
        // more than 500 m out. Three facets on one edge fail anywhere.
        const bool mayBeOpen = clearance < 0.5f || clearance > 500;
        ASSERT_TRUE(count == 2 || (count == 1 && mayBeOpen)) << "a hole " << clearance << " m from the road";
    }
}

TEST_P(EveryMap, KeepsCamerasOutOfItsCuttingsAndNothingSolidOnTheRoad) {
    game.build([&](Scene& scene) { addMap(scene, *map); });
    game.playFrames(2);
    const Terrain terrain(course, map->file["terrain"]);
    constexpr float swing = 5, cliff = 6;
    // Counts the places where the land 5 m beyond the edge rises over 6 m above the ray: guarded
    // if the ray met something first, open if not. Up to one open place for four guarded ones is
    // accepted, so 8 guarded allow 2 open but not 3. A map without such cliffs passes with 0 and
    // 0.
    int guarded = 0, open = 0;
    for (float along = 0; along < course.length(); along += 2) {
        for (const float side : {-1.0f, 1.0f}) {
            const Pose middle = course.poseAt(along);
            const Vec3 from = middle.position + axis::up, out = middle.right() * side;
            const auto hit =
                game.engine().physics().raycast(from, out, course.reach() + swing, {defaultLayer});
            ASSERT_TRUE(!hit || hit->distance > course.reach()) << along;
            const float land = terrain.heightAt(onPlan(from + out * (course.reach() + swing)));
            if (land > from.y + cliff) ++(hit ? guarded : open);
        }
    }
    // The boxes fan out round a bend, and leave slits.
    EXPECT_LE(open * 4, guarded);
}

TEST(Docks, DropSheerFromTheQuayIntoDeepWater) {
    TestGame game;
    const Asset<MapData> port = loadMap(game.engine(), "port");
    const Terrain terrain(port->course, port->file["terrain"]);
    const std::vector<Data> corners = port->file["terrain"]["docks"].items(1)[0].items();
    int checked = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const Vec2 from = corners[i - 1].vec2(), to = corners[i].vec2(), along = glm::normalize(to - from);
        // Half a metre to one side of the edge, so the order of the corners decides which side is
        // land. An edge running along (1, 0) gives (0, -0.5).
        const Vec2 ashore = Vec2(along.y, -along.x) / 2.0f;
        for (float done = 2; done < glm::distance(from, to) - 2; ++done) {
            const Vec2 place = from + along * done;
            if (port->course.clearance(place) > 100) continue;
            ASSERT_GT(terrain.heightAt(place + ashore), 1.5f) << place.x << ", " << place.y;
            ASSERT_LT(terrain.heightAt(place - ashore), -4) << place.x << ", " << place.y;
            ++checked;
        }
    }
    // Without this the test would pass even if the distance limit had skipped every place.
    EXPECT_GT(checked, 500);
}

TEST(MapFile, AMistakeIsReportedWithItsLine) {
    const struct {
        std::string good, bad, complaint;
    } cases[] = {
        {"radius = 27", "radius = 2", "must be from 15"},
        {"straight = 18, height = 3.5", "straight = 18, height = 35", "makes the road too steep"},
        {"prop = \"lighthouse\"", "prop = \"windmill\"", "names no prop"},
        {"palette = \"marram\"", "palette = \"tartan\"", "names no palette"},
        {"at = [70, -20]", "at = [70, -2]", "puts a prop on the road"},
        {"heights = [-9, -1]", "heights = [-1, -9]", "must be from -1 "},
        {"shading = \"unlit\"", "shading = \"foam\"", "must be one of"},
        {"elevation = 20", "elevation = \"low\"", "must be a number"},
    };
    const TempFolder folder;
    copy(Resources::defaultFolder() / "data/maps/beach.toml", folder.path());
    const std::string beach = folder.read("beach.toml");

    for (const auto& [good, bad, complaint] : cases) {
        const std::size_t at = beach.find(good);
        // Fails with the missing text if the beach map no longer contains it, before replace would
        // throw on a position outside the string.
        ASSERT_NE(at, std::string::npos) << good;
        const auto file = folder.write("broken.toml", std::string(beach).replace(at, good.size(), bad));
        const auto line = 1 + std::count(beach.begin(), beach.begin() + std::ptrdiff_t(at), '\n');
        // Loading, sky and scenery are run together because a mistake may come to light in any of
        // these steps.
        const auto build = [&] {
            const MapData map("broken", Data::load(file));
            buildSky(map.file["sky"]);
            buildScenery(map);
        };
        EXPECT_THAT(build,
                    ThrowsMessage<DataError>(
                        AllOf(HasSubstr("broken.toml:" + std::to_string(line) + ":"), HasSubstr(complaint))));
    }
}

}  // namespace
}  // namespace cs
