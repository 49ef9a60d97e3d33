// A room that cannot be had, or that is lost, ends in the error screen, which says why and offers the ways
// back.

#include <gmock/gmock.h>

#include "server/relay.h"
#include "support/room_game.h"

namespace cs {
namespace {

using testing::HasSubstr;

// Checks that both exits can be pressed, not merely that they are there: one leads back to the
// name screen, the other out to the menu.
void expectWaysBack(RoomGame& game) {
    EXPECT_TRUE(game.hands().pressable("return-room"));
    EXPECT_TRUE(game.hands().pressable("error-leave-room"));
}

TEST(RoomFailures, ARelayThatDoesNotAnswerIsSaidSo) {
    Log quiet(LogLevel::Silent);
    server::Relay relay(quiet, {});
    const net::RelayAddress gone{"127.0.0.1", relay.start()};
    // The relay ran just long enough to be given a port, so the address is a real one at which it
    // no longer listens.
    relay.stop();
    RoomGame game("", "Hopeful", 0, gone);
    game.enterRoom("Nowhere", "create-room");
    EXPECT_TRUE(game.shows("creating-room"));
    ASSERT_TRUE(playUntil(
        {&game}, [&] { return game.shows("room-error"); }, 15));
    EXPECT_FALSE(game.shows("creating-room"));
    EXPECT_FALSE(game.shows("room-name-screen"));
    EXPECT_THAT(game.textOf("room-error-reason"), HasSubstr("does not answer"));
    expectWaysBack(game);

    game.click("return-room");
    ASSERT_TRUE(playUntil(
        {&game}, [&] { return game.shows("room-name-screen"); }, 5));
}

TEST(RoomFailures, ALostRoomIsSaidSo) {
    Log quiet(LogLevel::Silent);
    server::Relay relay(quiet, {});
    const net::RelayAddress address{"127.0.0.1", relay.start()};
    RoomGame game("", "Unlucky", 0, address);
    game.enterRoom("Fragile", "join-room");
    // The game must be in the room before the relay stops; otherwise this would test a join that
    // fails, not a room that is lost.
    ASSERT_TRUE(playUntil({&game}, [&] { return game.inRoom(); }));
    relay.stop();
    ASSERT_TRUE(playUntil(
        {&game}, [&] { return game.shows("room-error"); }, 15));
    EXPECT_THAT(game.textOf("room-error-reason"), HasSubstr("lost"));
    expectWaysBack(game);

    game.click("error-leave-room");
    ASSERT_TRUE(playUntil(
        {&game}, [&] { return game.engine().scenes().currentName() == "menu"; }, 5));
}

TEST(RoomFailures, AnEmptyNameStartsNothing) {
    Log quiet(LogLevel::Silent);
    server::Relay relay(quiet, {});
    RoomGame game("", "Shy", 0, net::RelayAddress{"127.0.0.1", relay.start()});
    // Both clicks come with the name field untouched, and neither may start the runner or leave
    // the name screen.
    game.click("create-room");
    game.click("join-room");
    game.playFrames(10);
    EXPECT_TRUE(game.shows("room-name-screen"));
    EXPECT_FALSE(game.runner()->isRunning());
}

TEST(RoomFailures, ThePanelOfAMissingRunnerMakesWayForTheErrorAfterThreeAndAHalfSeconds) {
    Log quiet(LogLevel::Silent);
    server::Relay relay(quiet, {});
    RoomGame game("", "Stranded", 0, net::RelayAddress{"127.0.0.1", relay.start()});
    const Ref<Object> panel = game.hands().named("no-runner")[0];
    // Switching the panel on by hand starts its countdown.
    panel->setActive(true);
    game.play(3.4);
    EXPECT_TRUE(game.shows("no-runner"));
    EXPECT_FALSE(game.shows("info"));
    // 3.4 + 0.2 = 3.6 seconds, so the two groups of checks stand on either side of the 3.5 at
    // which the panel gives way.
    game.play(0.2);
    EXPECT_FALSE(game.shows("no-runner"));
    EXPECT_TRUE(game.shows("info"));
    // The error comes up alongside the name screen and does not replace it.
    EXPECT_TRUE(game.shows("room-name-screen"));
}

}  // namespace
}  // namespace cs
