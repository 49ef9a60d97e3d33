// Eight games meet in a room on the beach through the game's real server and its relay, over loopback: they
// join by clicks, see each other's cars move under their tags, see the pings and chat; a ninth is refused,
// and the chat outlives the master who made it.

#include <gmock/gmock.h>

#include "multiplayer/room/car_motion.h"
#include "platform/ui/ui.h"
#include "server/server.h"
#include "support/room_game.h"
#include "support/temp_folder.h"

namespace cs {
namespace {

using testing::HasSubstr;

constexpr int roomSize = 8;

class RealServer {
public:
    RealServer()
        : server_(log_, {.folder = folder_.path(), .threads = 2, .cheapPasswords = true}),
          address_(fmt::format("http://127.0.0.1:{}", server_.start())) {}

    const std::string& address() const { return address_; }

private:
    TempFolder folder_;
    Log log_{LogLevel::Silent};
    server::Server server_;
    std::string address_;
};

std::string driver(int i) {
    return fmt::format("Driver {}", i + 1);
}

TEST(RoomFlow, EightPlayersMeetDriveAndChatAndTheNinthIsTurnedAway) {
    RealServer server;
    std::vector<std::unique_ptr<RoomGame>> games;
    std::vector<RoomGame*> all;
    for (int i = 0; i < roomSize; ++i) {
        // Each drives another car of the garage.
        games.push_back(std::make_unique<RoomGame>(server.address(), driver(i), 3 * i));
        all.push_back(games.back().get());
    }

    for (int i = 0; i < roomSize; ++i) {
        RoomGame& game = *games[i];
        game.enterRoom("Sunset", i == 0 ? "create-room" : "join-room");
        ASSERT_TRUE(playUntil(all, [&] { return game.inRoom(); })) << driver(i) << " got no room";
    }

    // Everybody sees everybody's car, the one that each chose, and the tags and the list fill.
    ASSERT_TRUE(playUntil(all, [&] {
        return std::ranges::all_of(all, [](RoomGame* game) { return game->cars().size() == roomSize; });
    }));
    for (RoomGame* game : all) {
        for (int i = 0; i < roomSize; ++i) {
            const Ref<Object> car = game->cars().at(driver(i));
            EXPECT_EQ(car->get<net::NetObject>()->templateName(), fmt::format("room-car-{}", 3 * i));
        }
    }
    playFor(all, 2.5);
    RoomGame& first = *games[0];
    const auto hasCockpit = [&](int i) {
        bool found = false;
        first.cars().at(driver(i))->forEachInTree(
            [&](Object& part) { found |= part.name == "Car-Interior-Standart"; });
        return found;
    };
    EXPECT_TRUE(hasCockpit(0)) << "the player's own car keeps its cockpit";
    EXPECT_FALSE(hasCockpit(3)) << "the others' cars have none";
    const std::string list = first.textOf("player-list");
    for (int i = 0; i < roomSize; ++i) EXPECT_THAT(list, HasSubstr(driver(i))) << "in the player list";
    EXPECT_THAT(list, HasSubstr(" ms"));
    EXPECT_THAT(list, testing::Not(HasSubstr("-2147483648"))) << "every ping is measured";
    for (const Ref<NicknameForMultiplayer>& tag : first.scene().findAll<NicknameForMultiplayer>())
        EXPECT_EQ(tag->nicknameText->text(), tag->Nickname.get().str());

    // Every car spawned in one place: the copies pass through each other until they have parted.
    const auto solid = [](RoomGame& game, int i) {
        return game.cars().at(driver(i))->get<CarMotionForMultiplayer>()->solid();
    };
    EXPECT_FALSE(solid(*games[0], 1));

    // The second player drives off; the others see his car go.
    RoomGame& second = *games[1];
    const Vec3 before = first.cars().at(driver(1))->position();
    second.hands().key(Key::W, true);
    playFor(all, 2);
    second.hands().key(Key::W, false);
    const Vec3 own = second.cars().at(driver(1))->position();
    playFor(all, 0.5);
    const Vec3 seen = first.cars().at(driver(1))->position();
    EXPECT_GT(glm::distance(seen, before), 5) << "the car was not seen to move";
    EXPECT_LT(glm::distance(seen, own), 3) << "it is not where its owner has it";
    EXPECT_TRUE(solid(*games[0], 1)) << "the car that has parted from the others can be hit";
    EXPECT_FALSE(solid(*games[0], 2));

    // A line reaches everybody, under its sender's name.
    games[2]->say("Follow me to the lighthouse!");
    ASSERT_TRUE(playUntil(all, [&] {
        return std::ranges::all_of(all, [](RoomGame* game) {
            return game->chatLog().find("Driver 3: Follow me to the lighthouse!") != std::string::npos;
        });
    }));
    EXPECT_THAT(games[5]->textOf("chat-log"), HasSubstr("Driver 3: Follow me to the lighthouse!"));

    // A ninth finds the room full, and is told so, with a way back.
    RoomGame ninth(server.address(), "Late Comer", 0);
    std::vector<RoomGame*> everybody = all;
    everybody.push_back(&ninth);
    ninth.enterRoom("Sunset", "join-room");
    ASSERT_TRUE(playUntil(everybody, [&] { return ninth.shows("room-error"); }));
    EXPECT_THAT(ninth.textOf("room-error-reason"), HasSubstr("full"));
    EXPECT_TRUE(ninth.hands().pressable("return-room"));
    EXPECT_TRUE(ninth.hands().pressable("error-leave-room"));
    EXPECT_EQ(first.cars().size(), roomSize);

    // The master leaves by the pause menu, with his leave line. The chat lives on for the rest.
    first.click("pause");
    first.click("pause-leave-room");
    std::vector<RoomGame*> rest(all.begin() + 1, all.end());
    ASSERT_TRUE(playUntil(everybody, [&] { return first.engine().scenes().currentName() == "menu"; }));
    EXPECT_THAT(games[7]->chatLog(), HasSubstr("The player Driver 1 leaved the room."));
    ASSERT_TRUE(playUntil(rest, [&] {
        return std::ranges::all_of(rest, [](RoomGame* game) { return game->cars().size() == roomSize - 1; });
    }));
    EXPECT_TRUE(std::ranges::count_if(
                    rest, [](RoomGame* game) { return game->runner()->isSharedModeMasterClient(); }) == 1);
    games[4]->say("Still here.");
    ASSERT_TRUE(playUntil(rest, [&] {
        return std::ranges::all_of(rest, [](RoomGame* game) {
            return game->chatLog().find("Driver 5: Still here.") != std::string::npos;
        });
    }));
}

}  // namespace
}  // namespace cs
