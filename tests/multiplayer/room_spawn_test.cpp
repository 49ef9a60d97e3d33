// The room's spawner: each player's own car, of his choice, and one shared object for the whole room; and the
// callbacks that announce a player in the chat once that object is found.

#include <gmock/gmock.h>

#include "common/tags.h"
#include "multiplayer/room/car_spawn.h"
#include "multiplayer/room/chat.h"
#include "multiplayer/room/room_callbacks.h"
#include "platform/net/net_object.h"
#include "support/net_game.h"

namespace cs {
namespace {

constexpr int carCount = 3;

/// A runner's spawner with three cars, the room's shared object and the screens that it switches.
CarSpawn& addSpawner(NetGame& game) {
    net::NetTemplates& templates = game.engine().network().templates();
    for (int car = 0; car < carCount; ++car)
        templates.add(fmt::format("car-{}", car), {"Car", [](Object&) {}});
    templates.add("room", {"Room", [](Object& room) {
                               room.tag = tags::multiplayerTab;
                               room.add<ChatManager>().chatInputField =
                                   room.addChild("input").add<InputField>();
                               room.add<PlayerListManager>();
                           }});
    Ref<CarSpawn> spawner;
    game.build([&](Scene& scene) {
        Object& runner = game.runner().object();
        runner.add<CarSelectForMultiplayer>();
        spawner = runner.add<CarSpawn>();
        for (int car = 0; car < carCount; ++car) spawner->_cars.push_back(fmt::format("car-{}", car));
        spawner->chatPrefab = "room";
        spawner->Minimap = scene.create("Minimap");
        spawner->Pause = scene.create("Pause");
        spawner->Pause->setActive(false);
    });
    game.playFrames(1);
    return *spawner;
}

/// The cars that `game` has, by the numbers of their drivers.
std::multimap<int, std::string> carsOf(NetGame& game) {
    std::multimap<int, std::string> cars;
    for (const Ref<net::NetObject>& car : game.scene().findAll<net::NetObject>()) {
        if (car->templateName().starts_with("car-"))
            cars.emplace(car->inputAuthority().number(), car->templateName());
    }
    return cars;
}

std::size_t roomObjectsOf(NetGame& game) {
    return game.scene().findAll<ChatManager>().size();
}

/// Has `game` join the room, playing every game of the test meanwhile.
void start(std::initializer_list<NetGame*> games, NetGame& game) {
    auto started = game.start("Grid");
    playAll(games, 20);
    ASSERT_TRUE(started->has_value() && started->value().ok);
}

TEST(RoomCarSpawner, SpawnsTheChosenCarOrTheFirstForAnIdOutsideTheList) {
    const struct {
        std::optional<int> stored;
        int spawned;
    } cases[] = {{std::nullopt, 0}, {2, 2}, {-1, 0}, {carCount, 0}, {99, 0}};
    for (const auto& [stored, spawned] : cases) {
        MemoryRelay relay;
        NetGame game(relay);
        if (stored) game.store().setInt("multiplayer_selected_car", *stored);
        const CarSpawn& spawner = addSpawner(game);
        EXPECT_EQ(spawner.selectedCarId, spawned) << stored.value_or(-100);
        start({&game}, game);
        const int me = game.runner().localPlayer().number();
        EXPECT_EQ(carsOf(game), (std::multimap<int, std::string>{{me, fmt::format("car-{}", spawned)}}))
            << stored.value_or(-100);
    }
}

TEST(RoomCarSpawner, EachPeerSpawnsOnlyItsOwnCarAndTheMasterOneSharedObject) {
    MemoryRelay relay;
    NetGame master(relay), other(relay);
    addSpawner(master);
    other.store().setInt("multiplayer_selected_car", 1);
    addSpawner(other);
    start({&master, &other}, master);
    EXPECT_EQ(roomObjectsOf(master), 1u);
    start({&master, &other}, other);
    playAll({&master, &other}, 10);

    // The master's game heard two joins, the other's one of its own and one of the master already there.
    const int first = master.runner().localPlayer().number();
    const int second = other.runner().localPlayer().number();
    const std::multimap<int, std::string> both{{first, "car-0"}, {second, "car-1"}};
    EXPECT_EQ(carsOf(master), both);
    EXPECT_EQ(carsOf(other), both);
    EXPECT_EQ(roomObjectsOf(master), 1u) << "the second join finds the room's object";
    EXPECT_EQ(roomObjectsOf(other), 1u) << "the master's, replicated";
}

TEST(RoomCarSpawner, APlayerWhoIsNotTheMasterNeverSpawnsTheSharedObject) {
    MemoryRelay relay;
    NetGame master(relay), other(relay);
    addSpawner(other);
    start({&master, &other}, master);
    start({&master, &other}, other);
    playAll({&master, &other}, 10);
    ASSERT_FALSE(other.runner().isSharedModeMasterClient());
    EXPECT_EQ(roomObjectsOf(other), 0u);
    EXPECT_EQ(roomObjectsOf(master), 0u);
    EXPECT_EQ(carsOf(other).size(), 1u) << "its own car still goes";
}

TEST(RoomCarSpawner, ShowsThePauseButtonAndTheMinimapUnlessItIsSwitchedOff) {
    for (const bool minimapOff : {false, true}) {
        MemoryRelay relay;
        NetGame game(relay);
        if (minimapOff) game.store().setInt("minimap_inactive", 1);
        const CarSpawn& spawner = addSpawner(game);
        start({&game}, game);
        EXPECT_TRUE(spawner.Pause->activeSelf());
        EXPECT_EQ(spawner.Minimap->activeSelf(), !minimapOff);
    }
}

TEST(RoomCallbacks, TheFirstJoinThatFindsTheRoomAnnouncesThePlayerAndLaterLeavesPostNothing) {
    MemoryRelay relay;
    NetGame master(relay), other(relay);
    master.store().setString("tovik", "Alpha");
    for (NetGame* game : {&master, &other}) {
        CarSpawn& spawner = addSpawner(*game);
        auto& callbacks = game->runner().object().add<MultiplayerManagerScript>();
        callbacks.runner = game->runner();
        callbacks._spawner = spawner;
        game->runner().addCallbacks(callbacks);  // It looked for those of its object as it started.
    }
    const auto masterLog = [&] { return master.scene().find<ChatManager>()->chatLog(); };
    const auto& masterCallbacks = *master.runner().object().get<MultiplayerManagerScript>();

    // The master's own join comes before the room's object, which its spawner makes on hearing it.
    start({&master, &other}, master);
    EXPECT_FALSE(masterCallbacks._playerList);
    EXPECT_EQ(masterLog(), "");

    start({&master, &other}, other);
    playAll({&master, &other}, 10);
    EXPECT_TRUE(masterCallbacks._playerList);
    EXPECT_EQ(masterLog(), "\nThe player Alpha joined the room.");

    other.runner().shutdown();
    playAll({&master, &other}, 10);
    ASSERT_EQ(master.runner().activePlayers().size(), 1u);
    EXPECT_EQ(masterLog(), "\nThe player Alpha joined the room.") << "the list was taken: no leave line";
}

}  // namespace
}  // namespace cs
