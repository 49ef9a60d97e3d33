/*
 * Drives AI cars through a test game and checks them from the wheels outwards: the controller's
 * torque, brakes and speed cap, the drivers that feed it, the sensors that inform those drivers,
 * the parts that follow the car, and the waypoint tracker. Many tests take a bare car and add just
 * the component in question. Trigger and collision handlers are called by hand with a collider
 * kept far away, and time is often advanced to just before and then just after a deadline.
 */
#include <limits>

#include "common/keys.h"
#include "common/tags.h"
#include "driving/ai/ai_chassis.h"
#include "driving/ai/car_audio.h"
#include "driving/ai/car_parts.h"
#include "driving/ai/police_driver.h"
#include "driving/ai/route_driver.h"
#include "driving/ai/sensors.h"
#include "driving/ai/waypoints.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"
#include "support/probe.h"
#include "support/test_game.h"
#include "support/test_track.h"

namespace cs {
namespace {

/// An AI car with no driver, at the origin on open ground.
struct AiCar : TestGame {
    explicit AiCar(int rating = 0) {
        // The rating goes into the store before the car is built, so that it is there when the car
        // first reads it.
        store().set(keys::rating, rating);
        build([&](Scene& scene) {
            addGround(scene);
            car = makeAiDriven(scene.create("car", standingAt({}, aiChassis)), 45);
            body = car->object().get<RigidBody>();
        });
    }

    template <class Driver>
    Driver& driveTo(Vec3 place) {
        auto& driver = car->object().add<Driver>();
        driver.SetTarget(scene().create("target", {place}));
        return driver;
    }

    /// Something for a sensor to meet. It is far from the car.
    Collider& thing(std::string_view tag, bool isTrigger = false) {
        // At a height of 100 it cannot touch the car, so a sensor meets it only when a test calls
        // the handler itself.
        Object& object = scene().create("thing", {{0, 100, 0}});
        object.tag = tag;
        auto& collider = object.add<Collider>(Collider::Sphere{1});
        collider.isTrigger = isTrigger;
        return collider;
    }

    // Index 0 is a front wheel and index 3 a rear one, which the torque test relies on.
    const WheelCollider& wheel(std::size_t index) const { return *car->m_WheelColliders[index]; }

    Ref<CarController> car;
    Ref<RigidBody> body;
};

// The gain jumps at fixed marks instead of growing evenly, so the ratings stand on both sides of
// such marks: 199 still gives 25 and 5, while 200 gives 50 and 6, which makes a torque of 3050 and
// a top speed of 51.
TEST(AiCar, GrowsStrongerWithTheRating) {
    const struct {
        int rating;
        float torque, topSpeed;
    } cases[] = {{-5, 0, 0},    {99, 0, 0},    {100, 25, 5}, {199, 25, 5},  {200, 50, 6},  {349, 50, 6},
                 {350, 50, -7}, {549, 50, -7}, {550, 75, 7}, {750, 100, 8}, {999, 100, 8}, {1000, 100, 9}};
    for (const auto& [rating, torque, topSpeed] : cases) {
        AiCar game(rating);
        game.playFrames();
        EXPECT_EQ(game.car->m_FullTorqueOverAllWheels, 3000 + torque) << rating;
        EXPECT_EQ(game.car->MaxSpeed(), 45 + topSpeed) << rating;
    }
}

TEST(AiCar, SharesItsTorqueAmongTheDrivenWheels) {
    // Half of the 3000 is held back at first, which leaves 1500: four driven wheels get 375 each,
    // two get 750.
    const struct {
        CarDriveType type;
        float front, rear;
    } cases[] = {{CarDriveType::FourWheelDrive, 375, 375},
                 {CarDriveType::FrontWheelDrive, 750, 0},
                 {CarDriveType::RearWheelDrive, 0, 750}};
    for (const auto& [type, front, rear] : cases) {
        AiCar game;
        game.car->m_CarDriveType = type;
        game.playFrames();
        game.car->Move(0, 1, 0, 0);  // Traction control starts by holding half the torque back.
        EXPECT_EQ(game.wheel(0).motorTorque, front);
        EXPECT_EQ(game.wheel(3).motorTorque, rear);
    }
}

TEST(AiCar, BrakesWhenRollingAndReversesAtACrawl) {
    AiCar game;
    game.playFrames();
    game.body->velocity = {0, 0, 10};
    // The same brake input means two things. At 10 metres per second it brakes the wheels. At 2 it
    // drives the car backwards, with a negative motor torque and no brake on the front wheel.
    game.car->Move(0, 0, -1, 0);
    EXPECT_EQ(game.wheel(0).brakeTorque, 700);
    EXPECT_EQ(game.wheel(0).motorTorque, 0);

    game.body->velocity = {0, 0, 2};
    game.car->Move(0, 0, -1, 1);
    EXPECT_EQ(game.wheel(0).brakeTorque, 0);
    EXPECT_EQ(game.wheel(0).motorTorque, -150);

    // This call asks for drive and no brake, yet the rear wheel is still held with the largest
    // float there is.
    game.car->Move(0, 1, 0, 0);
    EXPECT_EQ(game.wheel(2).brakeTorque, std::numeric_limits<float>::max()) << "until it rolls";
}

TEST(AiCar, IsCappedInItsOwnUnit) {
    // 45 miles per hour are 45 * 1.609 = 72.4 km/h, so the same number caps the car at two
    // different real speeds.
    for (const auto& [unit, kmh] : {std::pair{SpeedType::MPH, 72.4f}, {SpeedType::KPH, 45.0f}}) {
        AiCar game;
        game.car->m_SpeedType = unit;
        game.car->object().add<Probe>().on["step"] = [&] { game.car->Move(0, 1, 0, 0); };
        game.play(10);
        EXPECT_NEAR(game.body->speed() * kmhPerMetrePerSecond, kmh, 1);
    }
}

TEST(AiCar, GetsOffItsRoof) {
    AiCar game;
    game.body->placeAt({{0, 0.9f, 0}, euler(0, 0, 180)});
    // The car lies on its roof for a while before it is righted: it is still upside down at 2.9
    // seconds and upright by 4.9.
    game.play(2.9);
    EXPECT_LT(game.car->object().pose().up().y, 0);
    game.play(2);
    EXPECT_GT(game.car->object().pose().up().y, 0.99f);
}

TEST(AiCar, IsHeardOnlyNearTheCameraAndRisesInPitch) {
    AiCar game;
    // The camera stands 76 ahead, out of earshot. The car later drives up to it, so the sources
    // appear, and then past it until it is out of earshot again and they are removed, not merely
    // muted.
    Object& camera = game.scene().create("camera", {{0, 0, 76}});
    camera.tag = tags::mainCamera;
    game.car->object().add<CarAudio>();
    game.play(0.1);
    EXPECT_THAT(game.scene().findAll<AudioSource>(), testing::IsEmpty());

    game.driveTo<PoliceAIControl>({0, 0, 1000});
    game.play(2);
    ASSERT_EQ(game.scene().findAll<AudioSource>().count(), 4);
    const float slowPitch = game.scene().find<AudioSource>()->pitch;
    game.play(4);
    EXPECT_GT(game.scene().find<AudioSource>()->pitch, slowPitch);
    game.play(8);
    EXPECT_THAT(game.scene().findAll<AudioSource>(), testing::IsEmpty());
}

TEST(AiDriver, SlowsForItsTargetAndStopsThere) {
    AiCar game;
    // The target is 40 to the side, so the car has to turn towards it and cannot just brake in a
    // straight line.
    auto& driver = game.driveTo<CarAIControl>({40, 0, 150});
    driver.m_StopWhenTargetReached = true;
    game.play(60);
    EXPECT_FALSE(driver.m_Driving);
    EXPECT_LT(glm::distance(game.car->object().position(), Vec3{40, 0, 150}), 6);
    EXPECT_LT(game.body->speed(), 0.1f);
}

TEST(AiDriver, ASecondGoBackPostponesTheEndExceptForThePolice) {
    // Each car has a world of its own, so both can start from the same place without touching.
    AiCar racer, police;
    auto& racerDriver = racer.driveTo<CarAIControl>({0, 0, 500});
    auto& policeDriver = police.driveTo<PoliceAIControl>({0, 0, 500});
    // The calls come at 0 and 2 seconds. For the racer the second one starts the 3 seconds afresh,
    // so it backs up until 5, while the police car keeps its first end at 3. At 4 seconds, where
    // the loop is over, only the racer is still in reverse.
    for (int call = 0; call < 2; ++call) {
        racerDriver.GoBack(3);
        policeDriver.GoBack(3);
        racer.play(2);
        police.play(2);
    }
    EXPECT_TRUE(racerDriver.m_Reverse);
    EXPECT_LT(racer.car->object().position().z, -3);
    EXPECT_FALSE(policeDriver.m_Reverse);
    racer.play(1.1);
    EXPECT_FALSE(racerDriver.m_Reverse);
}

TEST(AiDriver, ARacerInAZoneIsPushedFromTheSideOfItsTargetAndSwapsItsPedalsAtSpeed) {
    // A target straight ahead shares the case of one to the left: 0 pushes the car towards
    // positive x, and 1 towards negative x. At a distance of 5000 an offset of 1 hardly turns the
    // car, so the sideways speed comes from the push.
    for (const float targetX : {0.0f, 1.0f}) {
        AiCar game;
        auto& driver = game.driveTo<CarAIControl>({targetX, 0, 5000});
        driver._isRacer = true;
        driver._driftToLeft = game.car->object().addChild("left", {-axis::right});
        driver._driftToRight = game.car->object().addChild("right", {axis::right});
        game.play(4);
        // Asserted because the brake check further down holds only for a car at speed.
        ASSERT_GT(game.car->CurrentSpeed(), 23);

        // The push is measured as a change, so that sideways speed from before the zone drops out.
        const float before = game.body->velocity.x;
        driver.onTriggerEnter(game.thing(tags::driftZone, true));
        game.playFrames(2);
        EXPECT_NEAR(game.body->velocity.x - before, targetX <= 0 ? 0.6f : -0.6f, 0.3f);
        EXPECT_GT(game.car->BrakeInput(), 0);
    }
}

TEST(AiDriver, ThePolicePullAsideForTwoSecondsAndLetGoWhenTheChaseStops) {
    AiCar game;
    auto& driver = game.driveTo<PoliceAIControl>({0, 0, 5000});
    driver.onTriggerEnter(game.thing(tags::driftZone, true));
    game.playFrames(2);
    // The car may pull to either side, so only the size of the angle counts.
    EXPECT_NEAR(std::abs(game.car->CurrentSteerAngle()), 6, 0.1f);
    EXPECT_EQ(game.car->AccelInput(), 0.5f);
    game.play(2.1);
    EXPECT_FALSE(driver.isDrifting());

    driver.StopChasing();
    // Stopping does not clear the torque: the last value stays on the wheel, and its staying the
    // same for a second shows that the driver no longer gives orders.
    const float torque = game.wheel(0).motorTorque;
    game.play(1);
    EXPECT_EQ(game.wheel(0).motorTorque, torque);
}

TEST(Sensors, FeelersBackAwayFromSceneryOnly) {
    // The two sensors differ in two rows: a trigger without a tag and the player's car send only
    // the helper's car backwards.
    const struct {
        std::string_view tag;
        bool isTrigger, helperReverses, checkerReverses;
    } cases[] = {{"", false, true, true},
                 {"", true, true, false},
                 {tags::player, false, false, false},
                 {tags::playerCar, false, true, false},
                 {tags::driftZone, true, false, false},
                 {tags::finish, true, false, false}};
    for (const auto& [tag, isTrigger, helperReverses, checkerReverses] : cases) {
        SCOPED_TRACE(tag);
        AiCar game;
        auto& driver = game.car->object().add<CarAIControl>();
        Collider& met = game.thing(tag, isTrigger);

        auto& feeler = game.scene().create("feeler").add<helper>();
        feeler.carAIControl = driver;
        feeler.onTriggerEnter(met);
        // Leaving again at once does not cut the reversal short. It still runs at 0.9 seconds and
        // is over by 1.1.
        feeler.onTriggerExit(met);
        game.play(0.9);
        EXPECT_EQ(driver.m_Reverse, helperReverses);
        game.play(0.2);
        EXPECT_FALSE(driver.m_Reverse);

        // Added only after the first reversal has ended, so the flag read below can come only from
        // this sensor.
        auto& checker = feeler.object().add<EnemyReverseChecker>();
        checker._script = driver;
        checker.onTriggerEnter(met);
        EXPECT_EQ(driver.m_Reverse, checkerReverses);
    }
}

TEST(Sensors, FindTargetLooksOnceAndLeavesTheDriverParked) {
    AiCar game;
    auto& driver = game.car->object().add<CarAIControl>();
    game.car->object().add<FindTarget>()._script = driver;
    game.play(2.1);
    EXPECT_EQ(game.takeErrors().size(), 1u);

    Object& player = game.thing(tags::playerCar).object();
    // The search is not repeated, so a car that appears after it goes unnoticed until a new
    // FindTarget is added.
    game.play(3);
    EXPECT_FALSE(driver.m_Target);
    game.car->object().add<FindTarget>()._script = driver;
    game.play(2.1);
    EXPECT_EQ(driver.m_Target.get(), &player);
    // Being given a target does not set the driver going.
    EXPECT_FALSE(driver.m_Driving);
}

TEST(CarParts, TheMudguardSteersAndTheSuspensionRidesWithItsWheel) {
    AiCar game;
    Object& car = game.car->object();
    Object& wheel = *game.car->m_WheelMeshes[0];
    Object& mudguard = car.addChild("mudguard", {{0, 0.4f, 1}, euler(10, 0, 0)});
    mudguard.add<Mudguard>().carController = game.car;
    constexpr Vec3 above{0, 0.3f, 0};
    // The arch starts 0.3 above the wheel and has to keep that offset however the wheel moves.
    Object& arch = car.addChild("arch", {wheel.localPosition() + above});
    arch.add<car_parts::Suspension>().wheel = wheel;
    // Dropped, so that the wheel travels as it lands.
    car.teleport({{0, 0.6f, 0}});
    game.playFrames();
    const float hanging = wheel.localPosition().y;

    for (const float steering : {1.0f, -0.5f, 0.0f}) {
        game.car->Move(steering, 0, 0, 0);
        game.play(0.25);
        // The rest tilt comes first and the steering turns about the tilted axis. Swapped, the two
        // would give another rotation. The angle is also taken from the rest position each time:
        // turns that added up would leave half of the full angle after 1, -0.5 and 0.
        const Quat expected = euler(10, 0, 0) * euler(0, steering * game.car->m_MaximumSteerAngle, 0);
        EXPECT_LT(glm::angle(mudguard.localRotation() * glm::inverse(expected)), 1e-3f) << steering;
        EXPECT_NEAR(glm::distance(arch.localPosition(), wheel.localPosition() + above), 0, 1e-4f);
    }
    // Without any travel, an arch fixed to the body would have passed the check above too.
    EXPECT_GT(std::abs(wheel.localPosition().y - hanging), 0.005f) << "the wheel never travelled";
}

TEST(CarParts, TheBrakeLightShowsOnlyWhileTheFootBrakeIsDown) {
    AiCar game;
    Object& lights = game.car->object().addChild("brake lights");
    auto& renderer = lights.add<MeshRenderer>();
    lights.add<BrakeLight>().car = game.car;
    // The foot brake is given as a negative number, so even -0.1 lights the lamp and 0.5 does not.
    // The last row shows that the light comes back after having been off.
    const struct {
        float footbrake;
        bool shown;
    } cases[] = {{-1, true}, {-0.1f, true}, {0, false}, {0.5f, false}, {-1, true}};
    for (const auto& [footbrake, shown] : cases) {
        game.car->Move(0, 0.5f, footbrake, 0);
        game.playFrames();
        EXPECT_EQ(renderer.enabled(), shown) << footbrake;
    }
}

TEST(CarParts, ASkidTrailStaysOnTheCarAndIsClearedAwayOnlyOnceLeftOnTheRoad) {
    AiCar game;
    Object& car = game.car->object();
    Object& holder = game.scene().create("Skid Trails - Detached");
    Object& trail = car.addChild("contact patch").addChild("trail");
    trail.add<SkidTrail>().m_PersistTime = 4;
    Object& loose = game.scene().create("loose trail");
    loose.add<SkidTrail>().m_PersistTime = 4;
    // Ten seconds are well over the 4 that a trail persists, so neither hanging on the car nor
    // having no parent starts its clock.
    game.play(10);
    ASSERT_TRUE(Ref<Object>(trail)) << "a trail on its car";
    ASSERT_TRUE(Ref<Object>(loose)) << "a trail of its own, with no parent";

    // A Ref turns false once its object is gone, which a plain reference cannot show.
    const Ref<Object> left = trail;
    trail.setParent(&holder);
    // The 4 seconds run from the move to the holder, not from the creation of the trail.
    game.play(3.9);
    EXPECT_TRUE(left);
    game.play(0.2);
    EXPECT_FALSE(left);
}

TEST(CarParts, EachDriftLeavesItsSkidTrailOnTheRoadUntilItHasFaded) {
    AiCar game;
    Object& patch = game.car->object().addChild("contact patch");
    const Template stroke{"skid trail", [](Object& trail) {
                              trail.add<TrailRenderer>();
                              trail.add<SkidTrail>().m_PersistTime = 5;
                          }};
    Ref<TrailRenderer> first;
    Ref<CarAIControl> racer;
    game.build([&](Scene& scene) {
        first = scene.instantiate(stroke, {}, &patch).get<TrailRenderer>();
        racer = game.car->object().add<CarAIControl>();
        racer->_isRacer = true;
        racer->trails = {first};
    });
    CarAIControl& driver = *racer;
    Collider& zone = game.thing(tags::driftZone, true);
    game.playFrames();

    driver.onTriggerEnter(zone);
    EXPECT_TRUE(first->emitting);
    game.play(1);
    driver.onTriggerExit(zone);
    // Leaving the zone puts a new trail, not yet emitting, into the list, so the entry has to be
    // read again. The old one now hangs under the holder and no longer rides with the car.
    const Ref<TrailRenderer> second = driver.trails[0];
    ASSERT_TRUE(second);
    EXPECT_NE(second.get(), first.get());
    EXPECT_FALSE(second->emitting);
    EXPECT_EQ(second->object().parent(), &patch);
    EXPECT_EQ(first->object().parent()->name, "Skid Trails - Detached");

    // The 5 seconds count from leaving the zone, without the second spent drifting, so the old
    // trail is there at 4.9 and gone at 5.1. The new one is still on the car and does not age.
    game.play(4.9);
    EXPECT_TRUE(first);
    game.play(0.2);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
}

TEST(CarParts, WheelEffectsReadyTheSmokeAndOneHolderOfTrailsWhenEffectsAreOn) {
    const struct {
        bool effectsOn, smoke;
        int holders;
        bool warned;
    } cases[] = {{true, true, 1, false}, {true, false, 1, true}, {false, true, 0, false}};
    for (const auto& [effectsOn, smoke, holders, warned] : cases) {
        SCOPED_TRACE(testing::Message() << effectsOn << smoke);
        TestGame game;
        if (effectsOn) game.store().set(keys::effectsOn, "1");
        Ref<ParticleSystem> particles;
        game.build([&, smoke = smoke](Scene& scene) {
            addGround(scene);
            Object& car = scene.create("car", standingAt({}, aiChassis));
            if (smoke) {
                particles = car.addChild("tyre smoke").add<ParticleSystem>();
                // Started by hand so that there is something to stop: with effects on, the smoke
                // is silenced until it is needed, and with them off it is left running.
                particles->play();
            }
            makeAiDriven(car, 45);
        });
        game.playFrames();
        // The wheels share one holder. One for each wheel would make this 4.
        EXPECT_EQ(std::ranges::count(game.scene().roots(), "Skid Trails - Detached", &Object::name), holders);
        if (particles) {
            EXPECT_EQ(particles->isPlaying(), !effectsOn);
        }
        const bool logged = std::ranges::any_of(game.logged(), [](const std::string& line) {
            return line.find("no particle system found on car to generate smoke particles") !=
                   std::string::npos;
        });
        EXPECT_EQ(logged, warned);
    }
}

TEST(Sensors, CollisionResistanceWeighsTheCarDownOnlyWhileThePlayerTouchesIt) {
    // The tags of the player and of the player's car are easy to mix up, but only the first adds
    // drag.
    const struct {
        std::string_view tag;
        float dragWhileTouching;
    } cases[] = {{tags::player, 10}, {tags::playerCar, 0}, {"", 0}};
    for (const auto& [tag, dragWhileTouching] : cases) {
        SCOPED_TRACE(tag);
        AiCar game;
        auto& resistance = game.car->object().add<CollisionResistance>();
        game.playFrames();
        Collider& other = game.thing(tag);
        resistance.onCollisionEnter({other});
        EXPECT_EQ(game.body->drag, dragWhileTouching);
        // Letting go has to bring the drag back to 0, or the car would stay slow after a single
        // touch.
        resistance.onCollisionExit({other});
        EXPECT_EQ(game.body->drag, 0);
    }
}

/// A tracker at the origin, on waypoints that stand at those places along z.
WaypointProgressTracker& trackerOn(TestGame& game, const std::vector<float>& places, int startIndex) {
    auto& circuit = game.scene().create("route").add<WaypointCircuit>();
    // The route follows the order of the list, not that of z, which matters for the places 7, 5
    // and 6.9 below.
    for (const float z : places)
        circuit.waypointList.items.push_back(game.scene().create("waypoint", {{0, 0, z}}));
    auto& tracker = game.scene().create("car").add<WaypointProgressTracker>();
    tracker.circuit = circuit;
    tracker.startIndex = startIndex;
    return tracker;
}

TEST(Waypoints, TheTargetStartsWithinTheRouteAndMovesOnOnceAFrame) {
    // The target begins one past the start index, and an index of 15 is held to the last of three.
    // In the last case it begins at 6.9, which is close enough to count as reached, so the next
    // frame goes round to the first entry, 7, which is just too far and stays.
    const struct {
        std::vector<float> places;
        int startIndex;
        std::vector<float> targetByFrame;
    } cases[] = {{{10, 20, 30}, 0, {20, 20}}, {{10, 20, 30}, 15, {30, 30}}, {{7, 5, 6.9f}, 1, {6.9f, 7, 7}}};
    for (const auto& [places, startIndex, targetByFrame] : cases) {
        TestGame game;
        const auto& tracker = trackerOn(game, places, startIndex);
        for (const float z : targetByFrame) {
            game.playFrames();
            EXPECT_EQ(tracker.target->position().z, z);
        }
    }
}

TEST(Waypoints, ARouteOfOneLogsOneErrorAndIsLeftAlone) {
    TestGame game;
    trackerOn(game, {10}, 0);
    // A second has many frames, so a tracker that kept on trying would log more than one error.
    game.play(1);
    EXPECT_EQ(game.takeErrors().size(), 1u);
}

}  // namespace
}  // namespace cs
