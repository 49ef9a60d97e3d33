// The lobby flow end to end: real games in one process, the real server's relay on loopback, and clicks.

#include "server/server.h"
#include "support/lobby_game.h"
#include "support/temp_folder.h"

namespace cs {
namespace {

using testing::HasSubstr;
using testing::UnorderedElementsAre;

/// The game's server, with its relay, on a free port of loopback.
class RelayServer {
public:
    RelayServer()
        : server_(log_, {.folder = folder_.path(), .cheapPasswords = true}), port_(server_.start()) {}

    std::string address() const { return fmt::format("http://127.0.0.1:{}", port_); }

private:
    // Members are built in this order and destroyed in reverse: the server's constructor takes the
    // folder's path and the log, and the port is known only once the server has started.
    TempFolder folder_;
    Log log_{LogLevel::Warning};
    server::Server server_;
    int port_;
};

TEST(LobbyFlow, FourPlayersMeetInASessionAndDriveAndAFifthIsTurnedAway) {
    // Declared before the games, so it is still running when they are torn down.
    const RelayServer server;
    LobbyGames players;
    for (int i = 0; i < 5; ++i) {
        // One server answers for every region; the pings would scatter the players among them.
        players.push_back(std::make_unique<LobbyGame>(EngineSetup{
            .settingOverrides = {{"net.fixed_region", "eu"}}, .online = {.server = server.address()}}));
    }
    LobbyGame& owner = *players[0];
    LobbyGame& fifth = *players[4];

    ASSERT_TRUE(playUntil(players, [&] { return owner.canPress("create-session"); })) << "no lobby";
    owner.click("create-session");
    owner.click("create-confirm");
    ASSERT_TRUE(playUntil(players, [&] { return owner.sceneName() == "lobby-room"; }));
    const std::string session = owner.app()._runner->sessionName();
    EXPECT_THAT(session, testing::MatchesRegex("Room:[0-9]{4}"));
    EXPECT_TRUE(owner.canPress("start-drive")) << "the owner starts";

    // Players 1 to 3 come in one at a time, each reaching the room before the next one clicks;
    // index 4 stays outside as the fifth.
    for (int joiner = 1; joiner < 4; ++joiner) {
        LobbyGame& player = *players[joiner];
        ASSERT_TRUE(playUntil(players, [&] { return player.canPress("join-session"); })) << joiner;
        EXPECT_THAT(player.textOf("session-row"), HasSubstr(session + " (eu)"));
        player.click("join-session");
        ASSERT_TRUE(playUntil(players, [&] { return player.sceneName() == "lobby-room"; })) << joiner;
        EXPECT_FALSE(player.canPress("start-drive")) << "only the owner starts";
        EXPECT_TRUE(player.sees("waiting-for-host"));
    }
    // Each peer learns of the others over the network at its own pace, so the lists are polled
    // until the four agree on the length.
    const auto everyoneListsFour = [&] {
        for (int i = 0; i < 4; ++i) {
            if (players[i]->playerRows().size() != 4) return false;
        }
        return true;
    };
    ASSERT_TRUE(playUntil(players, everyoneListsFour));
    EXPECT_THAT(owner.playerRows(),
                UnorderedElementsAre("[Player:1]", "[Player:2]", "[Player:3]", "[Player:4]"));

    // The fifth sees the session full, and is refused all the same when he tries.
    ASSERT_TRUE(playUntil(players, [&] {
        // Waiting for 4/4 makes sure the refusal concerns a session that his own list already
        // shows as full; the join button stays pressable even then.
        return fifth.canPress("join-session") && fifth.textOf("session-row").find("4/4") != std::string::npos;
    }));
    fifth.click("join-session");
    ASSERT_TRUE(playUntil(players, [&] { return fifth.sees("trouble-full"); })) << "the fifth got in";
    EXPECT_EQ(fifth.sceneName(), "lobby-sessions");
    fifth.click("trouble-ok");
    ASSERT_TRUE(playUntil(players, [&] { return fifth.canPress("create-session"); }))
        << "not back in the lobby";
    fifth.click("lobby-back");
    ASSERT_TRUE(playUntil(players, [&] { return fifth.sceneName() == "menu"; }));

    owner.click("start-drive");
    // Remembers who has shown a loading screen, since the screen is gone again by the time a peer
    // is driving. Without this, a peer that skipped the screen would pass.
    std::vector<bool> sawLoading(4, false);
    const auto allDriving = [&] {
        bool all = true;
        for (int i = 0; i < 4; ++i) {
            LobbyGame& player = *players[i];
            // Noted before the combined condition, which stops evaluating as soon as an earlier
            // peer is not ready.
            if (player.loading()) sawLoading[i] = true;
            all = all && player.sceneName() == "lobby-map" && sawLoading[i] && !player.loading();
        }
        return all;
    };
    ASSERT_TRUE(playUntil(players, allDriving)) << "the drive did not begin on every peer";
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(players[i]->app().connectionStatus, lobby::ConnectionStatus::Started);
}

}  // namespace
}  // namespace cs
