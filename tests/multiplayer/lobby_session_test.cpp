// The lobby's session object, loading screens and troubles, over a relay in the test's own thread.

#include "multiplayer/lobby/lobby_player.h"
#include "multiplayer/lobby/shared_session.h"
#include "platform/net/network.h"
#include "support/lobby_game.h"
#include "support/memory_relay.h"

namespace cs {
namespace {

// Pins the games to a single region, so that they meet in the same session list.
EngineSetup inOneRegion() {
    return {.settingOverrides = {{"net.fixed_region", "eu"}}};
}

/// Games on one memory relay, each at the door of the lobby flow.
struct Lobby {
    explicit Lobby(int players) {
        for (int i = 0; i < players; ++i)
            games.push_back(
                std::make_unique<LobbyGame>(inOneRegion(), [&](Engine& engine) { relay.serve(engine); }));
    }

    LobbyGame& operator[](int player) { return *games[player]; }

    /// The first creates a session and the others join it, all of them into the room lobby.
    void meet() {
        // A failed ASSERT in here returns only from meet itself, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop their own test.
        LobbyGame& owner = *games[0];
        ASSERT_TRUE(playUntil(games, [&] { return owner.canPress("create-session"); }));
        owner.click("create-session");
        owner.click("create-confirm");
        ASSERT_TRUE(playUntil(games, [&] { return owner.sceneName() == "lobby-room"; }));
        // Guests join one after another, so the order of joining matches the index in games.
        for (std::size_t i = 1; i < games.size(); ++i) {
            LobbyGame& guest = *games[i];
            ASSERT_TRUE(playUntil(games, [&] { return guest.canPress("join-session"); }));
            guest.click("join-session");
            ASSERT_TRUE(playUntil(games, [&] { return guest.sceneName() == "lobby-room"; }));
        }
    }

    // Declared before the games that use it, so that it is destroyed after them.
    MemoryRelay relay;
    LobbyGames games;
};

TEST(LobbySession, ItOutlivesItsOwnerAndTheNewMasterSpawnsNoOther) {
    Lobby lobby(2);
    ASSERT_NO_FATAL_FAILURE(lobby.meet());
    LobbyGame& guest = lobby[1];
    // Held across the change of owner, so that a later check can tell the surviving session from a
    // newly spawned one.
    const Ref<lobby::Session> session = guest.app().session();
    ASSERT_TRUE(session);
    EXPECT_FALSE(session->hasStateAuthority());

    lobby[0].click("leave-session");
    // The role of master client and the authority over the session are awaited separately, as they
    // need not arrive in the same frame.
    ASSERT_TRUE(playUntil(lobby.games, [&] { return guest.app()._runner->isSharedModeMasterClient(); }));
    ASSERT_TRUE(playUntil(lobby.games, [&] { return session->hasStateAuthority(); }));
    EXPECT_EQ(guest.app().session(), session);
    EXPECT_EQ(guest.scene().findAll<lobby::Session>().count(), 1);
    EXPECT_FALSE(guest.canPress("start-drive")) << "a master client that takes over gets no Start";
    EXPECT_EQ(lobby[0].sceneName(), "lobby-sessions") << "leaving brings back the list";
}

TEST(RoomLobby, ARoomThatComesInAfterThePlayerHasLeftTheFlowLeadsToTheMenu) {
    // The session can bring the room in just as the list's way back takes the App away.
    TestGame game({.scenes = gameScenes()});
    game.engine().enterScene(game.engine().scenes().indexOf("lobby-room"));
    // One second in, the room is still up; by three seconds the menu must have replaced it.
    game.play(1);
    EXPECT_EQ(game.engine().scenes().currentName(), "lobby-room");
    game.play(2);
    EXPECT_EQ(game.engine().scenes().currentName(), "menu");
}

TEST(LobbyApp, ASecondAppGoesAndTheFirstStays) {
    MemoryRelay relay;
    LobbyGame game(inOneRegion(), [&](Engine& engine) { relay.serve(engine); });
    game.play(1);
    const Ref<lobby::App> first = lobby::App::FindInstance(game.scene());
    // Entering the start scene again brings in a second App while the first is alive. Comparing
    // with first, not just counting, shows which of the two was removed.
    game.engine().enterScene(game.engine().scenes().indexOf("lobby-start"));
    game.play(1);
    EXPECT_EQ(game.scene().findAll<lobby::App>().count(), 1);
    EXPECT_EQ(lobby::App::FindInstance(game.scene()), first);
}

TEST(LobbyLoading, ALonePlayersScreenGoesTwoSecondsAfterItsLoadAndTheLastReleasesWithinTwoMore) {
    Lobby lobby(1);
    ASSERT_NO_FATAL_FAILURE(lobby.meet());
    LobbyGame& game = lobby[0];
    game.click("start-drive");
    ASSERT_TRUE(playUntil(lobby.games, [&] { return game.sceneName() == "lobby-map"; }));
    EXPECT_TRUE(game.loading());

    int frames = 0;
    // The cap keeps a screen that is never released from hanging the test.
    while (game.loading() && frames < 600) {
        game.playFrames();
        ++frames;
    }
    EXPECT_NEAR(frames * TestGame::frameLength, 2.2, 0.1) << "seconds from the load to the release";
    EXPECT_FALSE(game.app().isLoadingLevelScene);

    // Each check that came while the first release waited schedules another, within two seconds.
    game.app().ControlLoadingScreen(true);
    game.play(0.5);
    EXPECT_FALSE(game.loading()) << "no further release came";
    // With the half second before, this makes 2.1 seconds, just past the two in which a further
    // release can still come, so the screen put up next has to stay.
    game.play(1.6);
    game.app().ControlLoadingScreen(true);
    game.play(3);
    EXPECT_TRUE(game.loading()) << "a checker is still running";
}

TEST(LobbyLoading, EveryPeersScreenGoesWhenTheMasterClientsCountIsComplete) {
    Lobby lobby(3);
    ASSERT_NO_FATAL_FAILURE(lobby.meet());
    lobby[0].click("start-drive");
    std::vector<bool> shown(3, false);
    ASSERT_TRUE(playUntil(lobby.games, [&] {
        bool released = true;
        for (int i = 0; i < 3; ++i) {
            // Latched before the condition on the next line, so a peer counts as released only
            // once its screen has been seen; one that has not begun to load would otherwise look
            // finished.
            shown[i] = shown[i] || lobby[i].loading();
            released = released && shown[i] && !lobby[i].loading() && lobby[i].sceneName() == "lobby-map";
        }
        return released;
    }));
    // Only the starter's own flag is ever set.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(lobby[i].app().GetPlayer()->DoneLoading.get(), i == 0) << i;
}

TEST(LobbyPlayer, F3SendsTheDebugCallThatEveryPeerLogs) {
    Lobby lobby(2);
    ASSERT_NO_FATAL_FAILURE(lobby.meet());
    const auto calls = [&](int player) {
        // Counts lines equal to the whole text, so a line that merely contains it does not add to
        // the number.
        return std::ranges::count(lobby[player].logged(), std::string("okkkkkkkkkk"));
    };
    lobby[1].engine().input().push(KeyEvent{Key::F3, true});
    lobby[1].engine().input().push(KeyEvent{Key::F3, false});
    ASSERT_TRUE(playUntil(lobby.games, [&] { return calls(0) == 1 && calls(1) == 1; }));
    // A condition that is never met just plays on for 0.3 seconds, which leaves time for a
    // duplicate call to turn up in the counts below.
    playUntil(
        lobby.games, [] { return false; }, 0.3);
    EXPECT_EQ(calls(0), 1);
    EXPECT_EQ(calls(1), 1);
}

TEST(LobbyTrouble, ADroppedConnectionEndsInTheSessionListWithItsReason) {
    Lobby lobby(2);
    ASSERT_NO_FATAL_FAILURE(lobby.meet());
    // The guest joined second and is cut off by the number 2, though its index in the lobby is 1.
    lobby.relay.cut(2);
    LobbyGame& guest = lobby[1];
    ASSERT_TRUE(playUntil(lobby.games, [&] { return guest.sees("trouble-lost"); }));
    EXPECT_EQ(guest.sceneName(), "lobby-sessions");
    guest.click("trouble-ok");
    ASSERT_TRUE(playUntil(lobby.games, [&] { return guest.canPress("create-session"); }))
        << "back in the lobby";
    EXPECT_EQ(lobby[0].sceneName(), "lobby-room") << "the owner stays";
}

TEST(LobbyTrouble, ARelayThatDoesNotAnswerEndsInANoticeWithAWayBack) {
    // The region points at a loopback port where this test starts no relay, and the short timeout
    // keeps the wait for the failure brief.
    LobbyGame game({.settingOverrides = {{"net.fixed_region", "eu"}, {"net.regions.eu", "127.0.0.1:9"}}},
                   [](Engine& engine) { engine.network().connectTimeout = 0.3; });
    // Left empty because game is not held in a LobbyGames list; the conditions below play its
    // frames themselves, one call for each check.
    const LobbyGames games;
    ASSERT_TRUE(playUntil(games, [&] {
        game.playFrames();
        return game.sees("trouble-unreachable");
    }));
    EXPECT_FALSE(game.sees("session-list")) << "it would try again and again";
    game.click("trouble-menu");
    ASSERT_TRUE(playUntil(games, [&] {
        game.playFrames();
        return game.sceneName() == "menu";
    }));
}

}  // namespace
}  // namespace cs
