/*
 * Checks what fills the road besides the racers: spawned traffic cars and their removal, coins,
 * the guide, the scripted ending, clouds, and triggers that switch objects. Many tests call
 * onTriggerEnter or onTriggerExit themselves with a collider of the right tag, so nothing has to
 * drive into a trigger and time moves only through play. Checks often sit just before and just
 * after the expected moment. Objects that should vanish are often held by Ref, which turns empty
 * when its object is destroyed.
 */
#include "common/keys.h"
#include "common/tags.h"
#include "content/modelling/mesh_builder.h"
#include "driving/ai/ai_chassis.h"
#include "driving/traffic/characters.h"
#include "driving/traffic/clouds.h"
#include "driving/traffic/passing.h"
#include "driving/traffic/pickups.h"
#include "driving/traffic/spawners.h"
#include "driving/traffic/traffic_car.h"
#include "driving/traffic/traffic_switch.h"
#include "driving/traffic/world_objects.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "support/test_game.h"
#include "support/test_track.h"

namespace cs {
namespace {

/// A game with a place to spawn at, and colliders to pass through triggers.
struct Traffic : TestGame, testing::Test {
    Traffic() {
        build([&](Scene& scene) {
            spawn = scene.create("spawn", {{10, 0, 20}, euler(0, 90, 0)});
            player = collider("player car", tags::player, layers::player);
        });
    }

    // Placed 100 m up, clear of what the tests set on the ground, so it enters a trigger only when
    // a test says so.
    Collider& collider(std::string name, std::string_view tag, Layer layer) {
        Object& object = scene().create(std::move(name), {{0, 100, 0}});
        object.tag = tag;
        object.layer = layer;
        return object.add<Collider>(Collider::Sphere{1});
    }

    /// A switched-off template of a car on the traffic layer, with a body and, if `tracked`, a tracker.
    Ref<Object> carTemplate(std::string name, bool tracked = false) {
        // The builder holds its own copy of tracked, as it may run after this method has returned.
        Object& car = scene().reserve({std::move(name), [tracked](Object& car) {
                                           car.layer = layers::traffic;
                                           car.add<RigidBody>().kinematic = true;
                                           car.addChild("hull").add<Collider>(Collider::Sphere{1});
                                           if (tracked) car.add<WaypointProgressTracker>();
                                       }});
        return car;
    }

    // Asks for a body as well as the layer, so a car counts once and its hull, which has no body,
    // is left out.
    List<Ref<Object>> cars() {
        return scene().findObjects(
            [](const Object& object) { return object.layer == layers::traffic && object.get<RigidBody>(); });
    }

    bool logged(std::string_view line) {
        return std::ranges::any_of(TestGame::logged(), [&](const std::string& each) {
            return each.find(line) != std::string::npos;
        });
    }

    Ref<Object> spawn;
    Ref<Collider> player;
};

TEST_F(Traffic, ALoopingSpawnerReplacesEachCarTakenOffAtTheEndOfItsRoad) {
    auto& spawner = scene().create("spawner").add<RandomSelectMenu>();
    spawner._cars = {carTemplate("saloon"), carTemplate("pickup")};
    spawner._spawn = spawn;
    auto& remover = scene().create("road's end").add<DestroyTrafficCarsWhen>();
    remover._traffic_script = spawner;
    // The first car is due at one second: none at 0.9, one at 1.1.
    play(0.9);
    EXPECT_TRUE(cars().empty());

    play(0.2);
    ASSERT_EQ(cars().size(), 1u);
    const Ref<Object> first = cars()[0];
    EXPECT_EQ(first->position(), spawn->position());
    EXPECT_EQ(first->name, spawner._cars[spawner.RandomIndex]->name);
    EXPECT_TRUE(logged("Selected car for spawning: " + first->name));
    EXPECT_TRUE(logged("Original car deactivated: " + first->name));

    // Each of the car's colliders meets the trigger, but only the one on the traffic layer counts.
    remover.onTriggerEnter(*player);
    // The removal starts a new wait of about a second: half a second on, the car is gone without a
    // successor, and after 1.1 the next one is there.
    remover.onTriggerEnter(*first->getInChildren<Collider>());
    play(0.5);
    EXPECT_FALSE(first);
    EXPECT_TRUE(cars().empty());
    play(0.6);
    EXPECT_EQ(cars().size(), 1u);
    play(30);
    EXPECT_EQ(cars().size(), 1u);
}

TEST_F(Traffic, SwitchedOffItTakesAwayEveryTrafficObjectAndBringsNoCar) {
    // Set before the scene is built, so that the switch and the spawner find it when they start.
    store().set(keys::trafficOff, "disabled");
    Ref<Object> parked, away;
    build([&](Scene& scene) {
        parked = scene.create("parked car");
        parked->layer = layers::traffic;
        // Left on its default layer, so it must survive: the layer decides what is taken away, not
        // the name.
        away = scene.create("parked elsewhere");
        scene.create("switch").add<OnOffTraffic>();
        auto& spawner = scene.create("spawner").add<RandomSelectMenu>();
        spawner._cars = {carTemplate("saloon")};
        spawner._spawn = spawn;
    });
    play(5);
    EXPECT_FALSE(parked);
    EXPECT_TRUE(away);
    EXPECT_TRUE(cars().empty());

    // The flag means off by being there: On erases the key, and Off writes it.
    auto& settings = scene().create("settings").add<MenuSettingsTraffic>();
    settings.On();
    EXPECT_FALSE(store().has(keys::trafficOff));
    settings.Off();
    EXPECT_EQ(store().getString(keys::trafficOff.name), "disabled");
}

TEST_F(Traffic, APlayerTriggeredSpawnerRestsAfterEachCarAndSendsItRoundItsRoute) {
    store().set(keys::trafficOff, "disabled");  // It does not read the switch.
    auto& route = scene().create("route").add<WaypointCircuit>();
    for (int i = 0; i < 5; ++i)
        route.waypointList.items.push_back(scene().create("waypoint", {{0, 0, i * 10.0f}}));
    auto& spawner = scene().create("trigger").add<RandomSelected>();
    spawner._cars = {carTemplate("saloon", true)};
    spawner._spawn = spawn;
    spawner.isPrefabCars = true;
    spawner.Waypoint = route;
    spawner.StartId = 3;
    play(0.1);

    spawner.onTriggerEnter(collider("rival", tags::rival, defaultLayer));
    spawner.onTriggerEnter(*player);
    play(1.1);
    ASSERT_EQ(cars().size(), 1u);
    const WaypointProgressTracker& tracker = *cars()[0]->get<WaypointProgressTracker>();
    EXPECT_EQ(tracker.circuit.get(), &route);
    EXPECT_EQ(tracker.progressNum, 3);
    // The template must outlast the first car, because the second is made from the same entry.
    EXPECT_TRUE(spawner._cars[0]);

    // It rests for ten seconds from the car.
    play(4);
    spawner.onTriggerEnter(*player);
    play(2);
    EXPECT_EQ(cars().size(), 1u);
    // Plays up to 11.3 seconds on the game clock. The first car came about 1.1 seconds in, so its
    // ten seconds of rest have just ended, while the entry at 5.2 seconds fell within them and was
    // ignored.
    play(11.3 - engine().clock().now());
    spawner.onTriggerEnter(*player);
    play(1.1);
    EXPECT_EQ(cars().size(), 2u);
}

TEST_F(Traffic, EmptyListsOfCarsOnlySaySo) {
    auto& looping = scene().create("looping").add<RandomSelectMenu>();
    auto& triggered = scene().create("triggered").add<RandomSelected>();
    triggered._spawn = looping._spawn = spawn;
    play(2);
    triggered.onTriggerEnter(*player);
    play(2);
    EXPECT_TRUE(cars().empty());
    // One line from each spawner: the looping one has had four seconds in which to repeat itself
    // and must not.
    EXPECT_EQ(std::ranges::count_if(
                  TestGame::logged(),
                  [](const std::string& line) { return line.find("No traffic cars") != std::string::npos; }),
              2);
}

/// A real traffic car on open ground, driving along +z at whatever is in its way.
struct TrafficCar : TestGame, testing::Test {
    TrafficCar() {
        build([&](Scene& scene) {
            addGround(scene);
            Object& car = scene.create("car", standingAt({}, aiChassis));
            makeAiDriven(car, 30);
            driver = car.add<CarAIControl>();
            // A kilometre off, so the car does not stop merely for having arrived.
            driver->m_Target = scene.create("far ahead", {{0, 0, 1000}});
            car.add<TrafficCollision>()._car_script = driver;
            body = car.get<RigidBody>();
        });
    }

    Ref<CarAIControl> driver;
    Ref<RigidBody> body;
};

TEST_F(TrafficCar, StopsForGoodOnceItHasTouchedThePlayersCar) {
    Object& wall = scene().create("traffic jam", {{0, 1, 40}});
    wall.add<Collider>(Collider::Box{{6, 2, 1}}).fixed = true;
    play(6);
    EXPECT_TRUE(driver->m_Driving) << "Scenery stops nothing but the car.";
    // Taken out of the way, or it could still hold the car when the player's is set in front.
    wall.destroy();

    // Set 4 m ahead in the car's own frame, since the run against the wall decides where the car
    // now stands. The layer alone marks it as the player's; it is given no tag.
    Object& player = scene().create("player car", {body->object().pose().toWorld({0, 0.6f, 4})});
    player.layer = layers::player;
    player.add<Collider>(Collider::Box{{2, 1, 2}}).fixed = true;
    play(4);
    EXPECT_FALSE(driver->m_Driving);
    // With the obstacle gone and the target still ahead, only the remembered touch can keep the
    // car standing.
    player.destroy();
    play(10);
    EXPECT_FALSE(driver->m_Driving);
    EXPECT_LT(body->speed(), 0.5f);
}

TEST(TrafficPaint, BothBodiesTakeOneOfTheColoursOrNeitherDoes) {
    const struct {
        int slot;
        bool painted;
    } cases[] = {{0, true}, {1, true}, {2, false}, {-1, false}};
    for (const auto& [slot, painted] : cases) {
        SCOPED_TRACE(slot);
        TestGame game;
        MeshBuilder twoSlots;
        twoSlots.use({.tint = colors::white});
        twoSlots.box({}, Vec3(1), colors::white);
        // A second material, different in shading, gives the mesh its slot 1; slots 2 and -1 then
        // lie out of range on either side.
        twoSlots.use({.shading = Material::Shading::Unlit});
        twoSlots.box({}, Vec3(1), colors::white);
        const Asset<Mesh> mesh = makeAsset(twoSlots.build());

        TrafficMaterialChange* paint = nullptr;
        game.build([&, slot = slot](Scene& scene) {
            Object& car = scene.create("car");
            paint = &car.add<TrafficMaterialChange>();
            paint->materialIndex = slot;
            paint->newMaterial = {{.tint = Color::hex(0xff0000)}, {.tint = Color::hex(0x00ff00)}};
            paint->renderers = {car.addChild("near").add<MeshRenderer>(mesh),
                                car.addChild("far").add<MeshRenderer>(mesh)};
        });
        game.playFrames();
        for (const Ref<MeshRenderer>& renderer : paint->renderers) {
            // The renderer's list holds an entry only for a slot that was painted over: one after
            // painting, none if the slot was refused.
            EXPECT_EQ(renderer->materials.size(), painted ? 1u : 0u);
            if (painted) {
                EXPECT_EQ(renderer->materials.at(slot), paint->newMaterial[paint->RandomIndex]);
            }
        }
        // Counted over the whole car: two renderers with a wrong slot still give one message.
        EXPECT_EQ(std::ranges::count(game.logged(),
                                     "Неверный индекс материала или у объекта недостаточно материалов."),
                  painted ? 0 : 1);
    }
}

TEST_F(Traffic, AStoppedCarIsClearedOutOfSightAndReplaced) {
    auto& spawner = scene().create("spawner").add<RandomSelectMenu>();
    spawner._cars = {carTemplate("saloon")};
    spawner._spawn = spawn;
    Object& playersCar = scene().create("player's car");
    playersCar.tag = tags::playerCar;

    const auto addStalled = [&](Vec3 place) {
        // It is not put on the traffic layer, so cars() leaves it out and counts only what the
        // spawner makes.
        Object& car = scene().create("stalled car", {place});
        car.add<RigidBody>().kinematic = true;
        auto& upkeep = car.add<TrafficUpkeep>();
        upkeep.spawner = spawner;
        return Ref<Object>(car);
    };
    // Distance counts from the player's car at the origin: 50 m away stays, 500 m away goes. The
    // third is as near along the road as the first but 50 m down, and must go within three
    // seconds.
    const Ref<Object> near = addStalled({0, 0, 50}), far = addStalled({0, 0, 500}),
                      sunk = addStalled({0, -50, 50});
    play(3);
    EXPECT_FALSE(sunk);
    play(20);
    EXPECT_TRUE(near);
    EXPECT_FALSE(far);
    EXPECT_EQ(cars().size(), 3u) << "one in the place of each, and the spawner's own";
}

TEST_F(Traffic, ACoinPaysOnceAndShowsThatItHas) {
    store().set(keys::cash, 100);
    Object& coin = scene().create("coin");
    Object& found = scene().create("found");
    found.setActive(false);
    auto& collector = coin.add<coinFullMapCollector>();
    collector._money = coin;
    collector._pon = found;
    play(0.1);

    collector.onTriggerEnter(collider("rival", tags::rival, defaultLayer));
    EXPECT_EQ(store().get(keys::cash), 100);
    collector.onTriggerEnter(*player);
    // 100 + 2500. The collector is read before time moves on, because it sits on the coin and goes
    // with it.
    EXPECT_EQ(store().get(keys::cash), 2600);
    EXPECT_EQ(collector.money, 2600);
    EXPECT_TRUE(found.active());
    play(0.1);
    EXPECT_TRUE(scene().findObjects([](const Object& each) { return each.name == "coin"; }).empty());
}

TEST_F(Traffic, TheGuideTurnsToTheCarAndSaysEachLineInTurn) {
    Object& car = scene().create("player's car", {{30, 0, 0}});
    car.tag = tags::playerCar;
    List<Ref<Object>> lines;
    for (int i = 0; i < 3; ++i) {
        lines.push_back(scene().create("line"));
        lines.back()->setActive(i == 0);
    }
    auto& guide = scene().create("guide").add<ABSOLUTEDIALOGUE>();
    guide._Text = lines;
    auto& onlooker = scene().create("onlooker", {{0, 0, 30}}).add<ABSOLUTEDIALOGUE>();
    // OnlyCamera keeps the turning and drops the talk: the onlooker's one line is still on at the
    // end.
    onlooker.OnlyCamera = true;
    onlooker._Text = {scene().create("unsaid")};

    const auto shown = [&] {
        std::string seen;
        for (const Ref<Object>& line : lines) seen += line->activeSelf() ? '1' : '0';
        return seen;
    };
    // The times are absolute. The first line stays for five seconds, each later one for about
    // four, and after the last nothing is shown and nothing starts over.
    const struct {
        double at;
        std::string shown;
    } timeline[] = {{4.9, "100"}, {5.1, "010"}, {9.0, "010"}, {9.2, "001"}, {13.2, "000"}, {30, "000"}};
    for (const auto& [at, expected] : timeline) {
        play(at - engine().clock().now());
        EXPECT_EQ(shown(), expected) << at;
    }
    // Yaw is measured from +z towards +x: from the origin the car at x = 30 lies at 90 degrees,
    // and from z = 30 the direction (30, 0, -30) gives 135.
    EXPECT_NEAR(yawOf(guide.object().pose().forward()), 90, 0.1);
    EXPECT_NEAR(yawOf(onlooker.object().pose().forward()), 135, 0.1);
    EXPECT_TRUE(onlooker._Text[0]->activeSelf());
}

TEST_F(Traffic, TheScriptedSceneEndsWhenTheTrollArrivesAndItsEndStays35Seconds) {
    Object& ball = scene().create("ball");
    Object& car = scene().create("his car");
    Object& final = scene().create("final");
    final.setActive(false);
    auto& ending = scene().create("end").add<ABSOULTETROLLING>();
    ending._BallTroll = ball;
    ending._HimCar = car;
    ending._FinalOfStory = final;
    play(0.1);

    ending.onTriggerEnter(*player);
    play(0.1);
    EXPECT_FALSE(final.active());
    ending.onTriggerEnter(collider("ball", tags::troll, defaultLayer));
    play(0.1);
    // The helper's collider is also named ball, so objects with a Collider are left out to see
    // only the story's ball.
    EXPECT_TRUE(
        scene()
            .findObjects([](const Object& each) { return each.name == "ball" && !each.get<Collider>(); })
            .empty());
    const Ref<Object> shown = scene().findObjects([](const Object& each) { return each.name == "final"; })[0];
    EXPECT_TRUE(shown->active());
    play(34.7);
    EXPECT_TRUE(shown);
    play(0.4);
    EXPECT_FALSE(shown);
}

TEST(Clouds, FiveFormEveryPeriodRoundTheCameraButNeverFromTheLastTemplate) {
    TestGame game;
    Ref<CloudGenerator> generator;
    std::array<int, 3> made{};
    int lowest = 0, highest = 0;
    game.build([&](Scene& scene) {
        scene.create("camera", {{100, 5, -50}}).add<Camera>();
        generator = scene.create("generator").add<CloudGenerator>();
        generator->Time = 10;
        for (int kind = 0; kind < 3; ++kind) {
            // The builders run during play, when the loop is over, so kind is copied; the counters
            // belong to the test and are still there. Each builder relies on Point and both
            // offsets being set before the cloud is made.
            generator->Cloud.push_back(
                {"cloud", [&, kind](Object& cloud) {
                     ++made[kind];
                     lowest = std::min({lowest, generator->xRandom, generator->zRandom});
                     highest = std::max({highest, generator->xRandom, generator->zRandom});
                     EXPECT_EQ(cloud.position(),
                               generator->Point + Vec3(generator->xRandom, 60, generator->zRandom));
                 }});
        }
    });
    game.play(0.9);
    EXPECT_EQ(made[0] + made[1], 0);
    game.play(0.2);
    EXPECT_EQ(made[0] + made[1], 5);
    game.play(10);
    EXPECT_EQ(made[0] + made[1], 10);

    // About 200 more periods make 1000 clouds and so 2000 offsets out of 400 possible values,
    // enough to meet both -200 and 199. The upper limit of 200 itself is not drawn.
    game.play(2000);
    EXPECT_EQ(generator->Point, (Vec3{100, 5, -50}));
    EXPECT_EQ(made[2], 0);
    EXPECT_GT(made[0], 0);
    EXPECT_GT(made[1], 0);
    EXPECT_EQ(lowest, -200);
    EXPECT_EQ(highest, 199);
}

TEST(Clouds, ACloudDriftsAlongItsAxisAtItsSpeedAndGoesAfterItsLife) {
    // A step covers no more than Distance. With 0.02 the cloud gets 5 m in five seconds, which is
    // 250 steps of 0.02, although a speed of 25 alone would give 125 m. The sign of Distance sets
    // the direction, and zero leaves the cloud where it is.
    const struct {
        CloudMovement::SelectedRotation axis;
        float distance, speed;
        Vec3 after;
    } cases[] = {{CloudMovement::SelectedRotation::x, 20, 4, {20, 0, 0}},
                 {CloudMovement::SelectedRotation::z, -30, 5, {0, 0, -25}},
                 {CloudMovement::SelectedRotation::x, 0.02f, 25, {5, 0, 0}},
                 {CloudMovement::SelectedRotation::z, 0, 5, {}}};
    for (const auto& [axis, distance, speed, after] : cases) {
        TestGame game;
        Ref<CloudMovement> cloud;
        game.build([&, axis = axis, distance = distance, speed = speed](Scene& scene) {
            cloud = scene.create("cloud").add<CloudMovement>();
            cloud->Vector = axis;
            cloud->Distance = distance;
            cloud->Speed = speed;
            cloud->LifeTime = 6;
        });
        game.play(5);
        EXPECT_NEAR(glm::distance(cloud->object().position(), after), 0, 0.05f) << distance;
        game.play(1.1);
        EXPECT_FALSE(cloud);
    }
}

TEST_F(Traffic, OneOfASetIsKeptAndEachOfThePushedGetsOnePush) {
    auto& chooser = scene().create("hidden coins").add<RandomlyActivatingObject>();
    for (int i = 0; i < 4; ++i) chooser._Object.push_back(scene().create("coin"));
    Object& loose = scene().create("tumbleweed");
    auto& body = loose.add<RigidBody>();
    body.mass = 5;
    auto& push = loose.add<MusorTestyoviy>();
    // An impulse of 20 on a mass of 5 gives 4 m/s, and pushing from x = -1 sends the body along
    // +x.
    push.forcik = 20;
    push.forcePointTransform = loose.addChild("gust", {{-1, 0, 0}});
    play(0.45);
    EXPECT_EQ(std::ranges::count_if(chooser._Object, [](const Ref<Object>& coin) { return !!coin; }), 1);
    EXPECT_EQ(body.velocity.x, 0);

    play(0.1);
    EXPECT_NEAR(body.velocity.x, 4, 0.01f);
    const float after = body.velocity.x;
    // A push repeated at later steps would go on raising the speed; after the first it may only
    // hold or fall.
    play(3);
    EXPECT_LE(body.velocity.x, after);
}

TEST_F(Traffic, PassingTriggersSwitchTheirObjectsOnlyForThePlayer) {
    Object& boulder = scene().create("boulder");
    boulder.setActive(false);
    const Ref<Object> gone = scene().create("gone");
    auto& passing = scene().create("zone").add<TrigForPlayerCar>();
    // The second object is destroyed before the trigger is entered, so its entry is empty by then
    // and has to be passed over.
    passing._objects = {boulder, gone};
    Object& car = scene().create("car");
    auto& unload = scene().create("stretch").add<UnloadTrafficCar>();
    unload._car = car;
    gone->destroy();
    play(0.1);

    const Ref<Collider> rival = collider("rival", tags::rival, defaultLayer);
    passing.onTriggerEnter(*rival);
    EXPECT_FALSE(boulder.active());
    passing.onTriggerEnter(*player);
    EXPECT_TRUE(boulder.active());
    unload.onTriggerExit(*rival);
    passing.onTriggerExit(*player);
    unload.onTriggerExit(*player);
    EXPECT_FALSE(boulder.active());
    play(0.1);
    EXPECT_TRUE(scene().findObjects([](const Object& each) { return each.name == "car"; }).empty());
    // The car is already gone at this second exit, which must pass without an error.
    unload.onTriggerExit(*player);
    EXPECT_TRUE(takeErrors().empty());
}

}  // namespace
}  // namespace cs
