/*
 * Runs two networked games over one in-memory relay and checks the tags that cars carry, then the
 * plain functions behind the player list. The fixture registers the same templates in both games,
 * starts them in one session and steps them together, because a change made in one reaches the
 * other in later steps. spawnCar returns the same car as each game sees it, so a test can compare
 * the spawner's copy with the remote one. The last two tests need no network: they give fixed
 * values to playerRows and pingMilliseconds.
 */
#include <climits>
#include <limits>

#include <gmock/gmock.h>

#include "multiplayer/room/car_tags.h"
#include "multiplayer/room/player_list.h"
#include "multiplayer/room/remote_car.h"
#include "platform/net/net_object.h"
#include "support/net_game.h"

namespace cs {
namespace {

/// A car as the room knows it: a tag with its label, the parts that only its driver needs, and the list.
void registerTemplates(NetGame& game) {
    net::NetTemplates& templates = game.engine().network().templates();
    templates.add("car", {"Car", [](Object& car) {
                              car.add<controllthecar>().setEnabled(false);
                              car.add<graphics>();
                              car.add<NicknameForMultiplayer>().nicknameText =
                                  car.addChild("label").add<Text>();
                              // The camera sits two levels down and is inactive, so taking it off
                              // a remote car needs a search that goes below the direct children
                              // and does not skip what is switched off.
                              Object& camera = car.addChild("Rig").addChild("Main Camera");
                              camera.setActive(false);
                              car.addChild("Brain");
                              car.add<DisableOtherUIandCC>();
                          }});
    templates.add("list", {"List", [](Object& room) {
                               auto& list = room.add<PlayerListManager>();
                               // The three lists grow together, so one index picks the name, ping
                               // and avatar of the same row.
                               for (int row = 0; row < 8; ++row) {
                                   Object& line = room.addChild(fmt::format("row {}", row));
                                   list.playerNameText.push_back(line.add<Text>());
                                   list.playerPingText.push_back(line.addChild("ping").add<Text>());
                                   list.playerAvatars.push_back(line.addChild("avatar").add<Image>());
                               }
                               for (const char* name : {"a", "b", "c"})
                                   list._sprites.push_back({.name = name});
                               list._empty_sprite = {.name = "nobody"};
                           }});
}

struct Tags : testing::Test {
    // Declared before the games that use it, so that it is destroyed after them.
    MemoryRelay relay;
    NetGame first{relay}, second{relay};

    void SetUp() override {
        for (NetGame* game : {&first, &second}) {
            registerTemplates(*game);
            auto started = game->start("Tags");
            playAll({&first, &second}, 20);
            // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests
            // can count on a joined session.
            ASSERT_TRUE(started->has_value() && started->value().ok);
        }
    }

    /// Spawns `game`'s car, and returns its copies on the first and the second.
    std::pair<NicknameForMultiplayer*, NicknameForMultiplayer*> spawnCar(NetGame& game) {
        const std::uint32_t id = game.runner().spawn("car", {}, noRotation, game.runner().localPlayer()).id();
        // The spawn has to travel before the second game can find the car under the shared id.
        playAll({&first, &second}, 10);
        return {first.runner().findObject(id)->object().get<NicknameForMultiplayer>().get(),
                second.runner().findObject(id)->object().get<NicknameForMultiplayer>().get()};
    }
};

TEST_F(Tags, TheOwnerNamesHisCarForEveryoneCutTo16AndMeasuresHisPing) {
    first.store().setString("tovik", "Сергей the Sideways King");
    first.store().setInt("AvatarKA", 2);
    const auto [own, copy] = spawnCar(first);
    for (NicknameForMultiplayer* tag : {own, copy}) {
        // The cut counts characters, not bytes: six Cyrillic letters, "the", "Sidew" and two
        // spaces make 16, though they take 22 bytes in UTF-8.
        EXPECT_EQ(tag->Nickname.get().str(), "Сергей the Sidew");
        EXPECT_EQ(tag->nicknameText->text(), "Сергей the Sidew");
        EXPECT_EQ(tag->AvatarSelected.get(), 2);
        EXPECT_EQ(tag->Ping.get(), 0) << "the first ping comes a second after the spawn";
    }
    playAll({&first, &second}, 70);
    EXPECT_GE(copy->Ping.get(), 0);
    EXPECT_EQ(copy->Ping.get(), own->Ping.get());
}

TEST_F(Tags, OnlyTheOwnerMaySetHisTag) {
    const auto [own, copy] = spawnCar(first);
    // The calls are made in the second game on a car that the first one owns. The name must stay
    // "Guest", which a car gets here when none is stored, and the refusal is logged in the game
    // that made the call.
    copy->RPC_SetNickname("Impostor");
    copy->RPC_SetPing(1);
    playAll({&first, &second}, 10);
    EXPECT_EQ(own->Nickname.get().str(), "Guest");
    EXPECT_THAT(second.logged(),
                testing::Contains(testing::HasSubstr("may not send NicknameForMultiplayer.RPC_SetNickname")));
}

TEST_F(Tags, AnotherPlayersCarLosesWhatOnlyItsDriverNeeds) {
    const auto [own, copy] = spawnCar(first);
    playAll({&first, &second}, 2);
    const auto named = [](Object& car, std::string_view name) {
        int found = 0;
        car.forEachInTree([&](Object& part) { found += part.name == name; });
        return found;
    };
    // The driver's inactive camera is counted, which proves that the walk visits inactive objects.
    // A count of 0 on the remote copy therefore means the camera is gone, not just switched off.
    EXPECT_EQ(named(own->object(), "Main Camera"), 1);
    EXPECT_EQ(named(own->object(), "Brain"), 1);
    EXPECT_TRUE(own->object().get<graphics>()->enabled());

    EXPECT_EQ(named(copy->object(), "Main Camera"), 0) << "even deep down and switched off";
    EXPECT_EQ(named(copy->object(), "Brain"), 0);
    EXPECT_FALSE(copy->object().get<graphics>()->enabled());
    EXPECT_FALSE(copy->object().get<controllthecar>()->enabled());
}

TEST_F(Tags, TheListShowsEachNameOnceAndAnUnknownAvatarAsNobody) {
    // The template has three pictures, numbered 0 to 2, so 7 points past the last one.
    first.store().setInt("AvatarKA", 7);
    spawnCar(first);
    spawnCar(second);
    first.runner().spawn("list", {}, noRotation);
    playAll({&first, &second}, 10);
    PlayerListManager& list = *first.engine().scene().find<PlayerListManager>();
    list.UpdatePlayerData();
    EXPECT_EQ(list.playerNameText[0]->text(), "Guest");
    EXPECT_EQ(list.playerNameText[1]->text(), "-") << "two Guests share a row";
    EXPECT_EQ(list.playerAvatars[0]->sprite.name, "nobody") << "avatar 7 of three pictures";
    EXPECT_EQ(list.playerPingText[1]->text(), "");
}

TEST(PlayerRows, OneRowForEachNameThenEmptyRows) {
    const TagReading tags[] = {{"Ann", 37, 1}, {"Bob", 12, 0}, {"Ann", 99, 3}, {"", 0, 0}};
    const PlayerRows list = playerRows(tags, 5);
    // The second Ann is dropped and the first one's 37 ms and avatar 1 stay. An empty name still
    // gets a row of its own, while rows left over show "-", no ping and no avatar.
    const std::vector<PlayerRow> expected = {{"Ann", "37 ms", 1},
                                             {"Bob", "12 ms", 0},
                                             {"", "0 ms", 0},
                                             {"-", "", std::nullopt},
                                             {"-", "", std::nullopt}};
    EXPECT_EQ(list.rows, expected);
    EXPECT_EQ(list.walked, 4u);

    // More tags than rows: the walk ends with the tag that fills the last row.
    for (const auto& [rows, walked] : {std::pair{1u, 1u}, {2u, 2u}, {3u, 4u}}) {
        EXPECT_EQ(playerRows(tags, rows).rows.size(), rows);
        EXPECT_EQ(playerRows(tags, rows).walked, walked) << rows << " rows";
    }
}

TEST(PlayerPing, IsWholeMillisecondsOrTheLeastIntWhenUnknown) {
    const struct {
        double rtt;
        std::int32_t ms;
    } cases[] = {{0.0379, 37},
                 {0, 0},
                 {std::numeric_limits<double>::infinity(), INT_MIN},
                 {std::numeric_limits<double>::quiet_NaN(), INT_MIN},
                 {1e9, INT_MIN}};
    // The fraction is cut, not rounded: 0.0379 s is 37.9 ms and gives 37. A finite time can be
    // unknown too, since 1e9 s is 1e12 ms, far beyond a 32-bit integer.
    for (const auto& [rtt, ms] : cases) EXPECT_EQ(pingMilliseconds(rtt), ms) << rtt;
}

}  // namespace
}  // namespace cs
