// Whole races in the real scenes: the rival's driving, and the maps' targets against the autopilot.

#include <cstdlib>
#include <set>

#include <gtest/gtest.h>

#include "common/keys.h"
#include "driving/ai/car_parts.h"
#include "driving/races/clocks.h"
#include "driving/races/co_driver.h"
#include "garage/catalogue/catalogue.h"
#include "platform/core/parse.h"
#include "playtest/playthrough.h"
#include "scenes/maps/map_scene.h"

namespace cs {
namespace {

// What a race is entered with; the defaults give an easy race for the first car on the beach, and
// each test names only what differs.
struct Entry {
    std::string scene = "rival-beach";
    std::optional<Autopilot::Style> style = Autopilot::Style::Drift;  ///< With none the player stays parked.
    CarClass rivalClass = CarClass::D;
    int rating = 0;
    StoreFlag difficulty = keys::easyMode;
    std::string car = "tervo";
    int seed = 1;
};

/// One game, in which races are entered one after another with a fresh save.
class Races : public playtest::Playthrough {
public:
    Races() : Playthrough({.printLogFrom = LogLevel::Warning}) { boot(); }

    Store& store() { return engine().store(); }

    // Wipes the save before writing the entry's choices, so nothing carries over from the race
    // before. The references at the end are looked up last, because they have to point into the
    // scene just entered.
    void enter(const Entry& entry) {
        const CarVariant& car = catalogue(engine())->model(entry.car).levels[0];
        store().eraseAll();
        store().setString(car.selectionKey, "");
        store().set(keys::rivalClass[static_cast<int>(entry.rivalClass)], "");
        store().set(keys::rating, entry.rating);
        store().set(entry.difficulty, "");
        // Seeded before the scene is entered, so that whatever the scene draws while it is set up
        // repeats for the same seed.
        engine().random() = Random(entry.seed);
        engine().enterScene(engine().scenes().indexOf(entry.scene));
        driver().setStyle(entry.style);
        rival = engine().scene().find<CoDriver>();
        route = engine().scene().find<Route>();
        playerCar = engine().scene().find<PlayerController>()->object().get<RigidBody>();
    }

    /// Returns whether `done` came true within `seconds`. It is asked ten times a second.
    bool playUntil(const std::function<bool()>& done, float seconds) {
        // The question is put before the frame is played, at frames 0, 6, 12 and so on. Something
        // that is already true returns without playing a frame, and something that comes true
        // after the last question still counts as false.
        for (int frame = 0; frame < seconds * framesPerSecond; ++frame) {
            if (frame % 6 == 0 && done()) return true;
            playFrame();
        }
        return false;
    }
    void play(float seconds) {
        playUntil([] { return false; }, seconds);
    }

    /// "win", "lose" or "time-out".
    std::string resultOf(const Entry& entry) {
        enter(entry);
        // The car is not under control during the countdown, so waiting at once for control to end
        // would return before the race had begun.
        play(startDelay + 1);
        const Ref<PlayerController> car = playerCar->object().get<PlayerController>();
        playUntil([&] { return !car->inControl; }, 140);
        // The banner is looked for as soon as control ends, before the further 2.5 seconds in
        // which the win or lose screen has time to appear.
        if (player().shown("time-up-banner")) return "time-out";
        play(2.5f);
        return player().shown("win") ? "win" : player().shown("lose") ? "lose" : "nothing";
    }

    RigidBody& rivalCar() { return *rival->object().get<RigidBody>(); }
    /// The strokes of the drifts that the rival has ended, which it leaves on the road for a while.
    std::size_t skidMarksLeft() const {
        // The marks hang under a root object found by name. Until that root exists the count is
        // zero, so this can be asked from the first frame.
        const auto& roots = rival->scene().roots();
        const auto holder = std::ranges::find(roots, "Skid Trails - Detached", &Object::name);
        return holder == roots.end() ? 0 : (*holder)->children().size();
    }
    bool rivalFinishesWithin(float seconds) {
        // The lambda keeps its own reference to the driver, looked up once rather than at each
        // question.
        return playUntil([driver = rival->object().get<CarAIControl>()] { return driver->m_Finished; },
                         seconds);
    }
    /// On the road, `ahead` metres in front of the rival, turned by `yaw`.
    Pose nearRival(float ahead, float across, float yaw) {
        // The offset is applied in the frame of the road at that point, so it follows bends. With
        // 50, -3.4 and 90 the pose is 50 metres further along, 3.4 to one side, and turned square
        // across the road.
        return route->poseAt(rival->along() + ahead) * Pose{{across, 0.45f, 0}, euler(0, yaw, 0)};
    }

    Ref<CoDriver> rival;
    Ref<Route> route;
    Ref<RigidBody> playerCar;
};

class RacesOn : public testing::TestWithParam<const char*> {
protected:
    // For the map "beach", scene("rival") gives "rival-beach".
    std::string scene(const char* mode) const { return fmt::format("{}-{}", mode, GetParam()); }

    Races game;
};

INSTANTIATE_TEST_SUITE_P(Maps, RacesOn, testing::ValuesIn(raceMaps),
                         [](const auto& map) { return map.param; });

// With RIVAL_SEEDS=20 in the environment, that is 300 races on each map. Without, one for each rating.
TEST_P(RacesOn, TheRivalFinishesScoresAndParks) {
    const char* asked = std::getenv("RIVAL_SEEDS");
    // Classes repeat every 5 races and ratings every 3, so 15 races cover each pairing once.
    // RIVAL_SEEDS=20 gives 20 * 15 = 300.
    const int races = asked ? parseInteger(asked).value() * 15 : 3;
    constexpr int ratings[] = {0, 400, 1000};

    for (int race = 0; race < races; ++race) {
        SCOPED_TRACE(race);
        Entry entry{.scene = scene("rival"),
                    .rivalClass = carClasses[race % 5],
                    .rating = ratings[race % 3],
                    .seed = race};
        // Even races leave the player parked. As 15 is odd, races 0 and 15 share class and rating
        // but differ in this, so longer runs try each pairing both ways.
        if (race % 2 == 0) entry.style.reset();
        game.enter(entry);
        if (race == 0) {
            // Its front flaps steer with it, and each drift that it ends leaves its marks on the road.
            const List<Ref<Mudguard>> flaps = game.engine().scene().findAll<Mudguard>();
            ASSERT_EQ(flaps.count(), 2);
            float widest = 0;  // Degrees.
            // The question has a side effect: each time it is asked it also records the widest
            // flap angle so far, up to the moment the first drift leaves its marks.
            ASSERT_TRUE(game.playUntil(
                [&] {
                    widest = std::max(widest, degrees(glm::angle(flaps[0]->object().localRotation())));
                    return game.skidMarksLeft() > 0;
                },
                60));
            EXPECT_GT(widest, 5);
        }
        ASSERT_TRUE(game.rivalFinishesWithin(100));
        const int score = game.store().get(keys::rivalScore);
        EXPECT_GT(score, 800);

        // The score was read at the finish. Letting the rival roll to a stop first shows that
        // driving on past the line adds nothing to it.
        ASSERT_TRUE(game.playUntil([&] { return game.rivalCar().speed() < 0.1f; }, 12));
        // It may stop short, against a player who has finished first.
        if (!entry.style) {
            // That is between 5 and 35 metres short of the end of the route.
            EXPECT_NEAR(game.route->length() - game.rival->along(), 20, 15);
        }
        EXPECT_EQ(game.store().get(keys::rivalScore), score);
    }
}

TEST_P(RacesOn, OnEasyTheFirstCarWinsEverythingWithRoomToSpare) {
    const Asset<MapData> map = loadMap(game.engine(), GetParam());
    EXPECT_EQ(game.resultOf({.scene = scene("solo")}), "win");
    EXPECT_GT(game.store().get(keys::driftScore), 2 * map->solo.targetScore);

    EXPECT_EQ(game.resultOf({.scene = scene("time")}), "win");
    // The record must beat the target by more than 8 seconds: with a target of 100, anything from
    // 92 up fails.
    EXPECT_LT(game.store().getInt(map->timeAttack.recordKey) + 8, map->timeAttack.targetTime);

    EXPECT_EQ(game.resultOf({.scene = scene("rival")}), "win");
    EXPECT_GT(game.store().get(keys::driftScore), 1.6 * game.store().get(keys::rivalScore));
    EXPECT_EQ(game.resultOf({.scene = scene("rival"), .style = Autopilot::Style::Grip}), "lose");
}

TEST_P(RacesOn, HardAndTheTopClassNeedABetterCar) {
    // One entry is hard against the default class, the other easy against the top class, so each
    // obstacle is met alone. The loop works on copies, so changing the car for the second run
    // leaves the next entry on the first car.
    for (Entry entry : {Entry{.difficulty = keys::hardMode}, Entry{.rivalClass = CarClass::S}}) {
        entry.scene = scene("rival");
        game.resultOf(entry);
        // A lucky run may scrape through.
        EXPECT_LT(game.store().get(keys::driftScore), 1.1 * game.store().get(keys::rivalScore));
        entry.car = "argent";
        EXPECT_EQ(game.resultOf(entry), "win");
    }
}

TEST_P(RacesOn, TheTightestCountdownLeavesTimeForTheWidestDrifts) {
    EXPECT_EQ(game.resultOf({.scene = scene("rival"), .rating = 1000, .car = "vespro-hex"}), "win");
}

TEST(Rival, IsDrawnFromTheChosenClassAndWaitsOnTheGrid) {
    Races game;
    std::set<std::string> names;
    // Repeats fall together in the set, so it only has to hold both names of the class after eight
    // draws. Counting inactive drivers too shows that no rival is left hidden in the scene.
    for (int seed = 0; seed < 8; ++seed) {
        game.enter({.rivalClass = CarClass::A, .seed = seed});
        EXPECT_EQ(game.engine().scene().findAll<CoDriver>(Scene::Search::IncludeInactive).count(), 1);
        names.insert(game.rival->object().name);
    }
    const Asset<Catalogue> cars = catalogue(game.engine());
    EXPECT_EQ(names, std::set({cars->model("furia").name, cars->model("brawler").name}));

    const Vec3 grid = game.rival->object().position();
    // Touched by the player's car it is hard to push, and free again once that has gone.
    game.playerCar->placeAt(game.rival->object().pose() * Pose{{1.7f, 0.05f, 0}});
    game.play(0.3f);
    EXPECT_EQ(game.rivalCar().drag, 10);
    game.playerCar->placeAt(game.rival->object().pose() * Pose{{0, 0.05f, -15}});
    game.play(0.3f);
    EXPECT_EQ(game.rivalCar().drag, 0);

    // The two plays of 0.3 seconds above count towards the countdown, so this stops 0.1 seconds
    // before the start, with the rival still on its grid place.
    game.play(startDelay - 0.7f);
    EXPECT_LT(glm::distance(game.rival->object().position(), grid), 0.3f);
    game.play(2);
    EXPECT_GT(game.rivalCar().speed(), 5);
}

TEST(Rival, DrivesRoundACarParkedAcrossItsPath) {
    Races game;
    for (const float across : {-3.4f, 0.0f, 3.4f}) {
        game.enter({.style = std::nullopt});
        game.play(16);
        const Pose parked = game.nearRival(50, across, 90);
        game.playerCar->placeAt(parked);
        // The parked car stands 50 metres ahead, so gaining 80 means having passed it. The
        // distance check afterwards rules out getting through by pushing it away.
        const float goal = game.rival->along() + 80;
        EXPECT_TRUE(game.playUntil([&] { return game.rival->along() > goal; }, 5)) << across;
        EXPECT_LT(glm::distance(game.playerCar->object().position(), parked.position), 1) << across;
    }
}

TEST(Rival, NeverStaysStuck) {
    // Each mishap is set up by placing one of the two cars relative to where the rival is at that
    // moment, so they work anywhere on the route.
    const std::pair<const char*, std::function<void(Races&)>> mishaps[] = {
        {"nose in the barrier", [](Races& g) { g.rivalCar().placeAt(g.nearRival(0, 6.5f, 90)); }},
        {"facing back", [](Races& g) { g.rivalCar().placeAt(g.nearRival(0, -7, 180)); }},
        {"on its roof",
         [](Races& g) {
             // Lifted by one metre before it is rolled over, to leave room for the body above the
             // road.
             g.rivalCar().placeAt(g.nearRival(0, 0, 0) * Pose{axis::up, euler(0, 0, 180)});
         }},
        {"on its side",
         [](Races& g) {
             g.rivalCar().placeAt(g.nearRival(0, 0, 0) * Pose{axis::up, euler(0, 0, 90)});
         }},
        {"over the barrier", [](Races& g) { g.rivalCar().placeAt(g.nearRival(0, 20, 0)); }},
        {"blocked at the last moment", [](Races& g) { g.playerCar->placeAt(g.nearRival(7, 3.4f, 90)); }},
        {"rammed", [](Races& g) {
             g.playerCar->placeAt(g.nearRival(4, -3, 90));
             // The yaw of 90 has turned the nose across the road, so this velocity carries the car
             // sideways over the rival's lane.
             g.playerCar->velocity = g.playerCar->object().pose().forward() * 30.0f;
         }}};

    Races game;
    for (const auto& [name, mishap] : mishaps) {
        for (const float when : {8.0f, 16.0f}) {  // On the straight, and in a drift zone.
            // Entered anew for every mishap and moment, so a rival that is still recovering does
            // not spoil the next case.
            game.enter({.style = std::nullopt});
            game.play(when);
            mishap(game);
            const float goal = game.rival->along() + 80;
            EXPECT_TRUE(game.playUntil([&] { return game.rival->along() > goal; }, 14))
                << name << " at " << when;
        }
    }
}

TEST(Duel, AFinishInTheLastMomentIsNoTimeOutAndIsJudgedOnce) {
    Races game;
    game.enter({.style = std::nullopt, .rating = 1000});
    const Asset<MapData> map = loadMap(game.engine(), "beach");
    // Stops 0.3 seconds before the limit. The loop below plays four times 0.1 seconds, so the
    // limit passes while the car is being moved on and off the finish.
    game.play(startDelay + static_cast<float>(map->duel.timeLimits.back()) - 0.3f);
    // The first arrival is judged against a rival score of 0 and wins. The later one meets 9000,
    // so a second judgement would show as a loss or as different cash.
    for (const int score : {0, 9000}) {
        game.store().set(keys::rivalScore, score);
        for (const float past : {0.0f, -10.0f}) {
            game.playerCar->placeAt(map->finish * Pose{{0, 0.4f, past}});
            game.play(0.1f);
        }
    }
    game.play(5);
    EXPECT_TRUE(game.player().shown("win"));
    EXPECT_FALSE(game.player().shown("lose"));
    EXPECT_EQ(game.store().get(keys::cash), 9500);
}

TEST(Duel, AChampionshipRaceIsLostFromItsStartUntilItIsWon) {
    Races game;
    game.enter({.scene = "championship-beach"});
    EXPECT_TRUE(game.store().has(keys::championshipLost)) << "so closing the game does not pass it";
    // Entering wipes the save, so the mark found afterwards was set by this race and not left by
    // the one before.
    EXPECT_EQ(game.resultOf({.scene = "championship-beach", .style = std::nullopt}), "time-out");
    EXPECT_TRUE(game.store().has(keys::championshipLost));
    EXPECT_EQ(game.resultOf({.scene = "championship-beach"}), "win");
    EXPECT_FALSE(game.store().has(keys::championshipLost));
    EXPECT_FALSE(game.player().shown("retry"));
}

TEST(OutOfBounds, AFallIsStoppedAndThePlayerPutBackWhereTheyLeftTheRoad) {
    Races game;
    game.enter({.scene = "solo-beach"});
    game.play(12);
    game.driver().setStyle(std::nullopt);
    const Vec3 left = game.playerCar->object().position();
    // Taken down through the road with no driver. Five seconds of free fall under ordinary gravity
    // would be over 100 metres, so staying within 15 shows that the fall was stopped.
    game.playerCar->placeAt({left - axis::up * 4.0f});
    game.play(5);
    EXPECT_GT(game.playerCar->object().position().y, left.y - 15);

    // The button is held for one whole frame, so that the game sees it down before it is let go.
    game.player().hold("back-on-track");
    game.playFrame();
    game.player().release("back-on-track");
    game.play(1);
    EXPECT_FALSE(game.player().shown("off-track"));
    EXPECT_LT(glm::distance(game.playerCar->object().position(), left), 6);
    game.driver().setStyle(Autopilot::Style::Drift);
    game.play(3);
    EXPECT_GT(game.playerCar->speed(), 5);
}

}  // namespace
}  // namespace cs
