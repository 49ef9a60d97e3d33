// How the player's car feels: the real controller on the real chassis, driven by keys and touch buttons.

#include <cfloat>
#include <deque>

#include "playtest/autopilot.h"
#include "support/test_car.h"

namespace cs {
namespace {

// Throttle alone, with the steering straight, used both for getting up to speed and for letting a
// slide run out.
constexpr CarControls throttle{.throttle = true};

CarSetup withMultiplier(int multiplier, Controls controls = Controls::Keys) {
    return {.settings = CarSettingsCreator{._drift_value = multiplier, ._max_speed = 100},
            .controls = controls};
}

/// The worst moments of a drive.
class Extremes : public Component {
public:
    // Only a reference to the car is kept. The component lives in that car's own scene, so it does
    // not outlast it.
    explicit Extremes(const TestCar& car) : car_(car) {}

    float slipAngle = 0;
    float tilt = 0;
    float height = 0;
    // Starts at infinity so that the first step replaces it. The other values look for a maximum
    // and start at 0.
    float lowestKmh = INFINITY;

    // Recording starts with this call, so what the car did before it is left out. The returned
    // object goes on changing as the drive continues, and a test can read it at several points.
    static Extremes& of(TestCar& car) { return car.scene().create("extremes").add<Extremes>(car); }

private:
    void onStep() override {
        // At walking pace a tiny sideways movement already makes a large angle, so slip counts
        // only above 20 km/h.
        if (car_.kmh() > 20) slipAngle = std::max(slipAngle, car_.slipAngle());
        tilt = std::max(tilt, car_.tilt());
        height = std::max(height, car_.pose().position.y);
        lowestKmh = std::min(lowestKmh, car_.kmh());
    }

    const TestCar& car_;
};

TEST(Handling, StandsStillOnTheFlatAndBrakedOnASlope) {
    // A slope of 5.7 degrees rises about 1 in 10. The slopes run along and across the car, and the
    // flat case must hold without any brake. The largest float as brake torque checks that an
    // extreme brake neither shakes nor throws the car.
    const struct {
        Quat ground;
        float brake;
    } cases[] = {
        {noRotation, 0}, {euler(5.7f, 0, 0), 500}, {euler(0, 0, 5.7f), 500}, {euler(-5.7f, 0, 0), FLT_MAX}};
    for (const auto& [ground, brake] : cases) {
        TestCar car({.ground = {{}, ground}});
        for (const Ref<WheelCollider>& wheel : car.scene().findAll<WheelCollider>())
            wheel->brakeTorque = brake;
        car.play(3);
        // The first three seconds let the suspension settle. After that the car may not creep even
        // 1 cm in 20 seconds.
        const Vec3 settled = car.pose().position;
        car.play(20);
        EXPECT_LT(glm::distance(car.pose().position, settled), 0.01f);
        // The ground passes through the origin, so the dot product with its normal is the car's
        // height above it, on a slope as on the flat.
        EXPECT_NEAR(glm::dot(settled, ground * axis::up), playerChassis.originHeight, 0.01f);
    }
}

TEST(Handling, ReachesSixtyInFourAndAHalfSeconds) {
    TestCar car;
    // The result is the time in seconds until the condition holds, so anything from 4.3 to 4.7
    // passes.
    EXPECT_NEAR(car.driveUntil(throttle, [&] { return car.kmh() >= 60; }), 4.5f, 0.2f);
}

TEST(Handling, PlainCornersAreTidyAndScoreNothing) {
    for (const float kmh : {40.0f, 50.0f, 60.0f}) {
        TestCar car;
        car.rollAt(kmh);
        const Extremes& worst = Extremes::of(car);
        car.cruise(kmh, {.right = true}, 5);
        // Proves that the car really turns. Without this, a car going straight on would pass the
        // slip and score checks.
        EXPECT_GT(car.body->angularVelocity.y, 0.4f) << kmh;
        EXPECT_LT(worst.slipAngle, 8) << kmh;
        // Cornering may cost at most a fifth of the speed: at 50 km/h the car must stay above 40.
        EXPECT_GT(worst.lowestKmh, 0.8f * kmh) << kmh;
        EXPECT_EQ(car.controller->_drift_scores, 0) << kmh;
    }
}

TEST(Handling, TheMultiplierSetsHowWideTheCarSlidesAndEverySlideEnds) {
    const struct {
        int multiplier;
        float slipAngle, radius, longestRecovery;
    } cases[] = {{2, 23.5f, 31, 1.3f}, {5, 31.5f, 54, 1.4f}, {10, 42, 74, 1.6f}};
    for (const auto& expected : cases) {
        for (const Controls controls : {Controls::Keys, Controls::Touch}) {
            SCOPED_TRACE(
                fmt::format("multiplier {}, touch {}", expected.multiplier, controls == Controls::Touch));
            TestCar car(withMultiplier(expected.multiplier, controls));
            car.rollAt(70);
            // Five seconds let the slide become steady before it is measured over one more second.
            car.cruise(70, {.right = true, .handbrake = true}, 5);
            const float heading = yawOf(car.body->velocity);
            car.cruise(70, {.right = true, .handbrake = true}, 1);
            // The wrap keeps the difference small when the heading passes the point where the
            // angle jumps by a full turn.
            const float turned = radians(wrapDegrees(yawOf(car.body->velocity) - heading));

            EXPECT_NEAR(car.slipAngle(), expected.slipAngle, 2.5f);
            // Over one second the path is as long as the speed, and path divided by angle turned
            // gives the radius. At 70 km/h, or 19.4 m/s, a radius of 31 m means turning about 0.63
            // radians, or 36 degrees.
            EXPECT_NEAR(car.body->speed() / turned, expected.radius, expected.radius * 0.1f);
            const float recovery = car.driveUntil(throttle, [&] { return car.slipAngle() < 5; });
            // A lower limit as well, because a slide that ends too abruptly would feel like a snap
            // and not a recovery.
            EXPECT_GT(recovery, 0.8f);
            EXPECT_LT(recovery, expected.longestRecovery);
        }
    }
}

TEST(Handling, NoMashingOfTheControlsSpinsOrRollsTheCar) {
    const struct {
        int multiplier, engineUpgrade;
        float startKmh;
    } cases[] = {{2, 0, 60}, {2, 30, 100}, {5, 30, 220}, {15, 0, 190}, {15, 30, 220}};
    for (const auto& [multiplier, engineUpgrade, startKmh] : cases) {
        SCOPED_TRACE(fmt::format("multiplier {}, engine {}", multiplier, engineUpgrade));
        TestCar car({.settings = CarSettingsCreator{multiplier, 190}, .engineUpgrade = engineUpgrade});
        car.rollAt(startKmh);
        const Extremes& worst = Extremes::of(car);
        Random& random = car.engine().random();
        for (int move = 0; move < 80; ++move) {
            // One number decides the steering, so left and right are never held together.
            const int steer = random.integer(-1, 2);
            // The throttle is held for most moves and the handbrake for many, which keeps the car
            // fast and sliding for most of the run.
            car.drive({.throttle = random.integer(0, 6) > 0,
                       .left = steer == -1,
                       .right = steer == 1,
                       .handbrake = random.integer(0, 3) > 0},
                      0.2 * random.integer(1, 8));
        }
        // Makes sure that the moves did throw the car into a slide, or the upper limits would
        // prove little.
        EXPECT_GT(worst.slipAngle, 20);
        EXPECT_LT(worst.slipAngle, 62);
        EXPECT_LT(worst.tilt, 10);
    }
}

/// A wall that crosses the car's path 20 m ahead, at `angle`, leading off to the left.
Pose wallAt(float angle) {
    // In the wall's own axes z runs along it and x across it, with the car on the side where x is
    // negative. At 90 degrees the wall stands square across the path, and small angles make it
    // almost parallel.
    return {{0, 0, 20}, euler(0, -angle, 0)};
}

CarSetup facing(const Pose& wall) {
    // The wall is copied into the lambda, which is still needed after this function has returned.
    return {.wire = [=](Scene& scene, controllthecar&) {
        // The 400 m line begins 99 m before the crossing point, so the wall goes on well past it
        // both ways and the car cannot slip round an end.
        addWall(scene, lineAlong({{400}}, wall * Pose{{0, 0, -99}}));
    }};
}

TEST(Handling, AWallTurnsTheCarAlongItself) {
    const struct {
        float kmh, angle;
        bool steersIn;
    } cases[] = {{60, 10, true},  {60, 45, false},  {100, 10, false}, {100, 25, true},
                 {100, 45, true}, {160, 30, false}, {250, 15, false}};
    for (const auto& [kmh, angle, steersIn] : cases) {
        SCOPED_TRACE(fmt::format("{} km/h at {} degrees", kmh, angle));
        const Pose wall = wallAt(angle);
        TestCar car(facing(wall));
        car.rollAt(kmh);
        // Stops once the car's centre is within 2 m of the wall's line, so that recording begins
        // just before the contact.
        car.driveUntil(throttle, [&] { return wall.toLocal(car.pose().position).x > -2; });
        const Extremes& worst = Extremes::of(car);
        // The wall leads off to the left, so holding right presses the car into it.
        car.drive({.throttle = true, .right = steersIn}, 0.5);
        // The cosine gives the part of the speed that runs along the wall. At 100 km/h and 45
        // degrees that is 70.7, so the car must keep more than 53 km/h through the impact.
        EXPECT_GT(worst.lowestKmh, 0.75f * kmh * std::cos(radians(angle)));

        // Scraping along costs speed, but never stops the car.
        car.drive({.throttle = true, .right = steersIn}, 1.5);
        EXPECT_GT(worst.lowestKmh, 0.5f * kmh * std::cos(radians(angle)));
        EXPECT_LT(worst.height, playerChassis.originHeight + 0.1f);
        EXPECT_LT(worst.tilt, 10);
        // The car must end up parallel to the wall, within 6 degrees, and not bounced away from it
        // or turned into it.
        EXPECT_NEAR(yawOf(car.pose().forward()), -angle, 6);
        // The car's centre has to stay at least 0.8 m on the near side, which shows that it did
        // not go through.
        EXPECT_LT(wall.toLocal(car.pose().position).x, -0.8f);
    }
}

TEST(Handling, SlidingIntoAWallDoesNotTipTheCar) {
    // Headings from 30 to 170 degrees, so the car meets the wall with its front corner, its side
    // or its rear.
    for (float yaw = 30; yaw < 180; yaw += 20) {
        TestCar car(facing(wallAt(90)));
        car.body->placeAt(standingAt({{0, 0, 14}, euler(0, yaw, 0)}, playerChassis));
        // The velocity points straight at the wall at 162 km/h, whichever way the car faces.
        car.body->velocity = {0, 0, 45};
        const Extremes& worst = Extremes::of(car);
        car.play(2);
        EXPECT_LT(worst.tilt, 12) << yaw;
    }
}

TEST(Handling, AHeadOnCrashStopsTheCarAndItBacksAway) {
    for (const float kmh : {60.0f, 250.0f}) {
        TestCar car(facing(wallAt(90)));
        car.rollAt(kmh);
        const Extremes& worst = Extremes::of(car);
        car.drive({}, 3);
        // The wall's line is at z = 20, so the car's centre comes to rest about 2 m short of it at
        // both speeds, neither inside the wall nor thrown far back.
        EXPECT_NEAR(car.pose().position.z, 18, 0.6f);
        EXPECT_LT(worst.height, playerChassis.originHeight + 0.2f);
        // Speed counts the same in both directions, so backing away also has to reach 15 km/h.
        EXPECT_LT(car.driveUntil({.reverse = true}, [&] { return car.kmh() > 15; }), 2);
    }
}

TEST(Handling, TheThrottleGetsAStoppedCarOffAWall) {
    for (float angle = 10; angle <= 90; angle += 20) {
        for (const int steer : {-1, 0, 1}) {
            if (steer > 0 && angle < 45) continue;  // Full lock into a wall alongside only grinds along it.
            SCOPED_TRACE(fmt::format("{} degrees, steering {}", angle, steer));
            const Pose wall = wallAt(angle);
            TestCar car(facing(wall));
            // The more squarely the car faces the wall, the more room its nose needs: its centre
            // starts 1.24 m away at 10 degrees and 2.4 m at 90.
            car.body->object().setPosition(wall.toWorld({-1 - 1.4f * std::sin(radians(angle)), 0.4f, 0}));
            const CarControls held{.throttle = true, .left = steer<0, .right = steer> 0};
            EXPECT_LT(car.driveUntil(held, [&] { return car.kmh() > 15; }), 4);
        }
    }
}

/// A 900 m course with bends of 25 to 60 m radius, between walls 9 m from its centre line.
class Lap {
public:
    explicit Lap(const CarSetup& setup) : car(setup) {
        constexpr auto bend = Stretch::bend;
        // The route begins 10 m behind the origin and ends in a long straight that reaches past
        // the 910 m where a drive stops, so the driver still has road ahead at the finish.
        route_ = car.scene().create("route").add<Route>(lineAlong({{110},
                                                                   bend(60, 90),
                                                                   {50},
                                                                   bend(40, -90),
                                                                   bend(40, 90),
                                                                   {80},
                                                                   bend(25, 180),
                                                                   {60},
                                                                   bend(50, -120),
                                                                   {40},
                                                                   bend(35, 90),
                                                                   {190}},
                                                                  {{0, 0, -10}}),
                                                        14);
        for (const float side : {-9.0f, 9.0f}) {
            std::vector<Vec3> line;
            // Each wall is a row of points, 3 m apart along the route and moved sideways from it,
            // so it follows the bends.
            for (float along = 0; along < route_->length(); along += 3)
                line.push_back(route_->poseAt(along).toWorld({side, 0, 0}));
            addWall(car.scene(), line);
        }
    }

    /// The driver acts on what it saw `lateness` decisions ago.
    void drive(Autopilot::Style style, std::size_t lateness = 0) {
        Autopilot autopilot(style);
        std::deque<Autopilot::Car> seen;
        // A car that never arrives ends the loop after 200 seconds and then fails the test's time
        // limit, where it would otherwise run for ever.
        for (float along = 0; along < 910 && seconds < 200; seconds += Autopilot::period) {
            seen.push_back({car.pose(), car.body->velocity, car.controller->driftMultiplier()});
            // Keeps lateness + 1 readings, so the front one is that many decisions old. With 0 it
            // is the reading just taken, and with 2 the driver steers by the third newest. During
            // the first decisions it is simply the oldest there is.
            if (seen.size() > lateness + 1) seen.pop_front();
            car.drive(autopilot.decide(seen.front(), *route_), Autopilot::period);
            // The last known distance is passed in with the position, so the search has a place on
            // the route to go on from.
            along = route_->locate(car.pose().position, along);
            widest = std::max(widest, glm::distance(route_->pointAt(along), car.pose().position));
        }
    }

    TestCar car;
    // Neither this nor the widest distance is reset by a drive, so each test uses a new lap for
    // each run.
    double seconds = 0;
    float widest = 0;  ///< Metres from the centre line.

private:
    Ref<Route> route_;
};

TEST(Handling, TheAutopilotLapsCleanlyAndOnlyDriftingScores) {
    // Lap times and lines are the first model's; its tuned slides hold their angle longer, and score more.
    using enum Autopilot::Style;
    // The score has an upper and a lower limit. Gripping must stay far below every drifting case,
    // and a larger multiplier may take more time for its wider slides.
    const struct {
        Autopilot::Style style;
        int multiplier;
        double longestLap;
        int leastScore, mostScore;
    } cases[] = {{Grip, 2, 51, 140, 220},
                 {Drift, 2, 49, 1400, 2200},
                 {Drift, 5, 52.5, 2000, 2800},
                 {Drift, 10, 60.5, 2000, 2900}};
    for (const auto& expected : cases) {
        for (const Controls controls : {Controls::Keys, Controls::Touch}) {
            // The row's number is its distance from the start of the array, which works because
            // the loop variable is a reference to the row and not a copy.
            SCOPED_TRACE(fmt::format("case {}, touch {}", &expected - cases, controls == Controls::Touch));
            Lap lap(withMultiplier(expected.multiplier, controls));
            lap.drive(expected.style);
            EXPECT_LT(lap.seconds, expected.longestLap);
            // Half the distance to the walls, so a lap that leans on a wall to get round fails.
            EXPECT_LT(lap.widest, 4.5);
            EXPECT_GE(lap.car.controller->_drift_scores, expected.leastScore);
            EXPECT_LE(lap.car.controller->_drift_scores, expected.mostScore);
        }
    }
}

TEST(Handling, ADriverWithSlowReactionsGetsRoundWithoutSpinningOrStopping) {
    for (const Controls controls : {Controls::Keys, Controls::Touch}) {
        Lap lap(withMultiplier(3, controls));
        // The car is already rolling when recording starts, or the standstill at the start would
        // count as its lowest speed.
        lap.car.rollAt(40);
        const Extremes& worst = Extremes::of(lap.car);
        // The driver acts on what it saw two decisions earlier, so it corrects each slide late.
        lap.drive(Autopilot::Style::Drift, 2);
        EXPECT_LT(lap.seconds, 70);
        EXPECT_LT(worst.slipAngle, 55);
        EXPECT_GT(worst.lowestKmh, 20);
    }
}

TEST(Handling, TheAutopilotBacksOutWhenItIsStuck) {
    Lap lap(withMultiplier(2));
    // The wreck stands beside the start, and the car is turned to face it from close by. Driving
    // forward is blocked, and the only way out is to reverse first.
    Object& wreck = lap.car.scene().create("wreck", {{4, 0, 0}});
    wreck.add<RigidBody>().kinematic = true;
    wreck.add<Collider>(Collider::Box{{2, 3, 8}});
    lap.car.body->placeAt(standingAt({{0.8f, 0, 0}, euler(0, 90, 0)}, playerChassis));
    lap.drive(Autopilot::Style::Grip);
    // A clean lap in this style and with this multiplier takes under 51 seconds, which leaves
    // about 14 for getting free.
    EXPECT_LT(lap.seconds, 65);
}

}  // namespace
}  // namespace cs
