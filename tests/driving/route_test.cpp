/*
 * Checks that a route turns positions into distances along itself and distances back into poses,
 * and that a car in trouble is set down on it again. The recovery tests share a fixture that first
 * drives a real car 40 m up a hairpin.
 */
#include "driving/races/route.h"

#include "driving/vehicle/car_recovery.h"
#include "support/test_car.h"

namespace cs {
namespace {

/// Up x = 0 for 100 m, round to the right, and back down x = 12.
std::vector<Vec3> hairpin() {
    return lineAlong({{100}, Stretch::bend(6, 180), {100}});
}

TEST(Route, KeepsACarOnItsOwnLegOfAHairpin) {
    const Route route(hairpin(), 10);
    // 8 m from the way out but only 4 m from the way back at x = 12: the hint of 45 keeps the
    // answer at 50, and without it the nearer leg wins.
    const Vec3 nearerTheWayBack{8, 0, 50};
    EXPECT_NEAR(route.locate(nearerTheWayBack, 45), 50, 0.01f);
    EXPECT_NEAR(route.locate(nearerTheWayBack), route.length() - 50, 0.01f);
}

TEST(Route, GivesPosesAndBendsAndHoldsAtItsEnds) {
    // The bend is 40 * pi / 2 = 62.8 m long, so it runs from 30 to 92.8 and 60 lies within it. The
    // route ends at x = -40 - 30 = -70.
    const Route route(lineAlong({{30}, Stretch::bend(40, -90), {30}}), 10);
    EXPECT_NEAR(route.curvatureAt(60), -1 / 40.0f, 0.001f);
    EXPECT_NEAR(route.curvatureAt(15), 0, 1e-5f);
    EXPECT_EQ(route.poseAt(-5), Pose{});
    EXPECT_NEAR(yawOf(route.poseAt(1000).forward()), -90, 0.1f);
    EXPECT_NEAR(route.poseAt(1000).position.x, -70, 0.1f);
    EXPECT_THROW(Route({Vec3(1), Vec3(1)}, 10), SceneError);
}

class Recovery : public testing::Test {
protected:
    Recovery() {
        car.driveUntil({.throttle = true}, [&] { return car.pose().position.z > 40; });
        car.hold({});
    }

    void expectBackOnTheRoad() {
        EXPECT_LT(glm::distance(car.pose().position, Vec3{0, 0.4f, 40}), 2.5f);
        EXPECT_GT(car.pose().forward().z, 0.99f);
        EXPECT_LT(car.tilt(), 1);
        EXPECT_LT(car.kmh(), 1);
    }

    TestCar car{{.wire = [](Scene& scene, controllthecar& controller) {
        controller.object().add<CarRecovery>(playerChassis.originHeight);
        scene.create("route").add<Route>(hairpin(), 10);
    }}};
};

TEST_F(Recovery, OnRequestTheCarIsSetDownAtRest) {
    car.body->object().get<CarRecovery>()->putBack();
    car.play(0.5);
    expectBackOnTheRoad();
}

TEST_F(Recovery, ACarInTroubleIsPutBackAfterTwoSeconds) {
    // Rolled over, 30 m off the road, and below the ground.
    const Pose troubles[] = {{{2, 1, 40}, euler(0, 70, 180)}, {{-30, 0.4f, 60}}, {{0, -5, 40}}};
    for (const Pose& trouble : troubles) {
        car.body->placeAt(trouble);
        car.play(1.7);
        EXPECT_GT(glm::distance(car.pose().position, Vec3{0, 0.4f, 40}), 1.5f);
        car.play(0.6);
        expectBackOnTheRoad();
    }
}

}  // namespace
}  // namespace cs
