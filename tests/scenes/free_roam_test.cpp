
/*
 * Drives through free roam by teleporting the player's car and letting time pass, then counts
 * traffic or looks at what the scene shows. Each test gets its own game from the fixture and has
 * to call enter() before it looks for anything in the scene. Every stretch of play ends with a
 * check of the log, so a logged problem can fail a test whose own expectations hold.
 */
#include <gtest/gtest.h>
#include <malloc.h>

#include "common/keys.h"
#include "driving/traffic/characters.h"
#include "driving/traffic/spawners.h"
#include "driving/traffic/traffic_car.h"
#include "driving/vehicle/player_chassis.h"
#include "driving/vehicle/player_controller.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene.h"
#include "support/script_lines.h"

namespace cs::playtest {
namespace {

/// Free roam as the game plays it, with no window.
class FreeRoam : public testing::Test {
protected:
    void enter() { playLines(game, "scene free-roam"); }

    /// Frames of a twentieth of a second: the physics steps as ever.
    void play(double seconds) {
        // A length that is no multiple of 0.05 is rounded up to a whole frame.
        for (double played = 0; played < seconds; played += 0.05) game.engine().playFrame(0.05);
        game.checkLog();
    }

    void putCarAt(Vec3 place) {
        RigidBody& car = *scene.find<PlayerController>()->object().get<RigidBody>();
        car.placeAt(standingAt({place}, playerChassis));
    }

    List<Ref<TrafficCollision>> cars() const { return scene.findAll<TrafficCollision>(); }

    std::size_t objects() const {
        // Inactive objects are counted too, so hidden ones that pile up do not go unnoticed.
        return scene.findObjects([](const Object&) { return true; }, Scene::Search::IncludeInactive).size();
    }

    Playthrough game{{.printLogFrom = LogLevel::Warning}};
    // Bound from `game`, so it must stay declared after it. The tests go on using it after enter()
    // has changed the scene.
    Scene& scene = game.engine().scene();
};

TEST_F(FreeRoam, TrafficKeepsFlowingForHalfAnHourAndNothingGrows) {
    constexpr int minutes = 30, period = 5;
    enter();
    play(60);
    const std::size_t fleet = cars().size();
    ASSERT_GT(fleet, 20u);
    std::size_t objectsAtFirst = 0, heapAtFirst = 0;
    List<Ref<TrafficCollision>> seen = cars();
    for (int minute = period; minute <= minutes; minute += period) {
        play(period * 60);
        const List<Ref<TrafficCollision>> now = cars();
        // A reference to a car that has been destroyed tests as false, so this counts those gone
        // since the last round.
        const auto replaced = std::ranges::count_if(seen, [](const auto& car) { return !car; });
        const auto moving = std::ranges::count_if(
            now, [](const auto& car) { return car->object().template get<RigidBody>()->speed() > 3; });
        SCOPED_TRACE(minute);
        EXPECT_GE(now.size() + 2, fleet);
        EXPECT_LE(now.size(), fleet);
        EXPECT_GT(replaced, 5) << "cars come home and others set out";
        // Multiplied before dividing, in whole numbers: for 23 cars the bound is 69 / 4 = 17, so
        // at least 18 must be moving.
        EXPECT_GT(moving, now.count() * 3 / 4);
        seen = now;

        malloc_trim(0);
        const std::size_t heap = mallinfo2().uordblks;
        // The first round is the yardstick, taken after traffic has been running for some minutes.
        // Later rounds may exceed it by 2% in objects and 5% in heap: 1000 objects allow up to
        // 1019.
        if (minute == period) {
            objectsAtFirst = objects();
            heapAtFirst = heap;
        } else {
            EXPECT_LT(objects(), objectsAtFirst + objectsAtFirst / 50);
            EXPECT_LT(heap, heapAtFirst + heapAtFirst / 20);
        }
    }
}

TEST_F(FreeRoam, ACarIsSentRoundTheRingWhileThePlayerDrivesThere) {
    const auto sent = [&] {
        return std::ranges::count_if(cars(), [](const Ref<TrafficCollision>& car) {
            return car->object().get<TrafficUpkeep>()->leftBehindBeyond > 0;
        });
    };
    enter();
    play(3);
    EXPECT_EQ(sent(), 0);
    putCarAt({-640, 3, -480});
    play(2);
    EXPECT_EQ(sent(), 1);
    putCarAt({-130, 3, -130});
    play(1);
    EXPECT_EQ(sent(), 0);
}

TEST_F(FreeRoam, SwitchedOffNoTrafficComesEvenWhereCarsAreSentToThePlayer) {
    // Set before the scene is entered, so that traffic is off from its first frame.
    game.engine().store().set(keys::trafficOff, "disabled");
    enter();
    play(3);
    putCarAt({-640, 3, -480});
    play(10);
    EXPECT_TRUE(cars().empty());
    EXPECT_FALSE(scene.find<RandomSelected>());
    EXPECT_FALSE(scene.find<RandomSelectMenu>());
}

TEST_F(FreeRoam, DrivenThroughThePoliceCheckpointTheCarIsChased) {
    enter();
    play(1);
    const List<Ref<Object>> gates =
        scene.findObjects([](const Object& object) { return object.name == "road block"; });
    ASSERT_EQ(gates.count(), 1);
    const Ref<Object> gate = gates[0];
    ASSERT_TRUE(gate);
    // Copied while the gate is there. Offsets are in the gate's own frame, so -70 and -8 lie on
    // the approach side whichever way it faces.
    const Pose through = gate->pose();
    putCarAt(through.toWorld({0, 0, -70}));
    play(1);
    EXPECT_FALSE(game.player().shown("welcome-police-gate")) << "named only near it";
    putCarAt(through.toWorld({0, 0, -8}));
    RigidBody& car = *scene.find<PlayerController>()->object().get<RigidBody>();
    play(0.5);
    EXPECT_TRUE(game.player().shown("welcome-police-gate"));
    car.velocity = through.forward() * 12.0f;
    // Gives up after 100 frames, or 5 seconds. At 12 metres a second the 8 metres to the gate take
    // less than one.
    for (int frame = 0; frame < 100 && game.engine().scenes().currentName() != "police"; ++frame) play(0.05);
    EXPECT_EQ(game.engine().scenes().currentName(), "police");
}

TEST_F(FreeRoam, TheBoulderComesDownOnTheGuidesCarAsThePlayerDrivesUp) {
    enter();
    // Looked up afresh at each call, with inactive objects included. The reference it returns
    // turns empty once the wreck is gone, which the last check relies on.
    const auto wreck = [&] {
        return scene.find<ABSOULTETROLLING>(Scene::Search::IncludeInactive)->_FinalOfStory;
    };
    play(3);
    EXPECT_FALSE(wreck()->active());
    putCarAt({300, 44, 700});
    play(12);
    ASSERT_TRUE(wreck());
    EXPECT_TRUE(wreck()->active());
    play(36);
    EXPECT_FALSE(wreck());
}

}  // namespace
}  // namespace cs::playtest
