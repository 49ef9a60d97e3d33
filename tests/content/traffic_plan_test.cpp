/*
 * Checks the planned routes of the island's traffic against the world they are driven in. The
 * fixture loads the world and makes the plan anew for each test, and two tests walk the points of
 * the tours and loops, measuring asphalt, height, spacing, heading and the distances between
 * routes. The last one asks the road network for tours directly, including two that it has to
 * refuse.
 */
#include "content/world/traffic_plan.h"

#include "content/world/road_network.h"
#include "scenes/world/world_scene.h"
#include "support/test_game.h"

namespace cs {
namespace {

struct IslandTraffic : TestGame, testing::Test {
    // The order matters: the base class sets up the engine, the world is loaded from it, and the
    // plan is made from the world.
    Asset<WorldData> world = loadWorld(engine());
    TrafficPlan plan = planTraffic(*world);
};

TEST_F(IslandTraffic, EveryWayKeepsToTheAsphaltInEvenSteps) {
    std::vector<const std::vector<Pose>*> ways;
    for (const TrafficPlan::Tour& tour : plan.tours) ways.push_back(&tour.way);
    for (const TrafficPlan::Loop& loop : plan.loops) ways.push_back(&loop.way);
    ASSERT_EQ(ways.size(), 11u);
    for (std::size_t way = 0; way < ways.size(); ++way) {
        const std::vector<Pose>& points = *ways[way];
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Vec2 place = onPlan(points[i].position);
            // Clearance is negative on the asphalt, so this asks for a place more than 1 inside
            // its edge.
            ASSERT_LT(world->paving.survey(place).clearance, -1) << way << ' ' << i;
            ASSERT_NEAR(points[i].position.y, world->heightAt(place), 0.01f);
            if (i == 0) continue;
            const Vec3 step = points[i].position - points[i - 1].position;
            ASSERT_LT(glm::length(step), RoadNetwork::spacing + 0.5f) << way << ' ' << i;
            // Never a turn on the spot.
            ASSERT_GT(glm::dot(points[i].forward(), points[i - 1].forward()), 0.5f) << way << ' ' << i;
        }
    }
}

TEST_F(IslandTraffic, ToursComeHomeAloneAndLoopsComeRound) {
    const Pose start = world->spot("start");
    for (std::size_t tour = 0; tour < plan.tours.size(); ++tour) {
        const std::vector<Pose>& way = plan.tours[tour].way;
        // The points lie about one spacing apart, so their number times the spacing stands for the
        // length of the way.
        EXPECT_GT(way.size() * RoadNetwork::spacing, 1000) << tour;
        EXPECT_LT(way.size() * RoadNetwork::spacing, 8000) << tour;
        const Vec3 home = way.back().position;
        for (std::size_t other = 0; other < plan.tours.size(); ++other) {
            if (other == tour) continue;
            for (const Pose& point : plan.tours[other].way) {
                ASSERT_GT(glm::distance(point.position, home), 4)
                    << tour << " comes home where " << other << " goes";
                // Distance alone would also catch the oncoming lane, so the heading must agree
                // with that of the start as well.
                const bool inStartLane = glm::distance(onPlan(point.position), onPlan(start.position)) < 6 &&
                                         glm::dot(point.forward(), start.forward()) > 0;
                ASSERT_FALSE(inStartLane) << other;
            }
        }
    }
    for (const TrafficPlan::Loop& loop : plan.loops) {
        // The first and last points must be closer than one spacing, so that the jump from the end
        // back to the start is no longer than an ordinary step.
        EXPECT_LT(glm::distance(loop.way.front().position, loop.way.back().position), RoadNetwork::spacing)
            << loop.road;
        const float length = world->road(loop.road).length();
        EXPECT_NEAR(loop.way.size() * RoadNetwork::spacing, length, 0.03f * length) << loop.road;
    }
}

TEST_F(IslandTraffic, ATourGoesRoundIfItMustAndWhatCannotBeDrivenIsRefused) {
    const WorldRoad& way = world->road("school-gate");
    const RoadNetwork network(*world);
    // With nowhere to pass, it goes round by the shortest way and comes back in the other lane.
    const std::vector<Pose> round = network.tour(way, {}, way, world->file);
    // The lanes run a quarter of the width either side of the middle, so opposite lanes are half
    // the width apart, 4 on a road 8 wide.
    EXPECT_NEAR(glm::distance(round.front().position, round.back().position), way.width / 2, 1);
    // The headings must be nearly opposite: -0.9 allows about 26 degrees off a full about-turn.
    EXPECT_LT(glm::dot(round.front().forward(), round.back().forward()), -0.9f);
    // A crossing is no junction, and the end of a road is past its last turn.
    const Vec2 roadEnd{840, -110};
    EXPECT_THROW(network.tour(way, std::vector{roadEnd}, way, world->file), DataError);
    EXPECT_THROW(network.tour(world->road("ring"), {}, way, world->file), DataError);
}

}  // namespace
}  // namespace cs
