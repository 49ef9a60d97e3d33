/*
 * Plays whole games against a relay over UDP on the loopback address: through a complete server,
 * over a line that delays and loses packets, and towards a port where no relay is left. Starts and
 * changes take effect only as the games are played on, so each step is followed by playUntil with
 * the games it concerns and a condition that shows it has arrived.
 */
#include "server/relay.h"

#include <gtest/gtest.h>

#include "platform/net/net_object.h"
#include "server/server.h"
#include "support/link_conditioner.h"
#include "support/loopback_relay.h"
#include "support/net_game.h"
#include "support/temp_folder.h"

namespace cs {
namespace {

// The second game starts only once the first is in, so the first makes the room and is player 1.
// The result is the first game's if that one failed, and empty if a start did not finish in time,
// which callers turn into a failure with value_or.
std::optional<net::StartResult> startBoth(NetGame& first, NetGame& second, const std::string& room) {
    auto one = first.start(room);
    if (!playUntil({&first, &second}, [&] { return one->has_value(); }) || !one->value().ok) return *one;
    auto two = second.start(room);
    playUntil({&first, &second}, [&] { return two->has_value(); });
    return *two;
}

TEST(Relay, GamesMeetOverUdpThroughTheirServersOwnRelay) {
    TempFolder folder;
    Log quiet(LogLevel::Silent);
    server::Server server(quiet, {.folder = folder.path(), .threads = 2, .cheapPasswords = true});
    const std::string address = fmt::format("http://127.0.0.1:{}", server.start());
    NetGame first({.online = {.server = address}}), second({.online = {.server = address}});

    ASSERT_TRUE(startBoth(first, second, "Over UDP").value_or(net::StartResult{}).ok);
    net::NetObject& object = first.runner().spawn("tag", {}, noRotation, first.runner().localPlayer());
    object.object().get<TestTag>()->Ping = 21;
    ASSERT_TRUE(playUntil({&first, &second}, [&] {
        TestTag* copy = second.tag(object.id());
        return copy && copy->Ping.get() == 21;
    }));
    EXPECT_TRUE(second.runner().rttSeconds(second.runner().localPlayer()) < 1);

    second.runner().shutdown(false);
    EXPECT_TRUE(playUntil({&first, &second}, [&] { return first.events().saw("left [Player:2]"); }));
}

TEST(Relay, EveryReliableCallArrivesInOrderOverABadLine) {
    LoopbackRelay relay;
    const net::RelayAddress direct = relay.address;
    // Only the receiver goes through this line; the sender talks to the relay directly.
    LinkConditioner line(direct, {.delay = 0.1, .jitter = 0.03, .loss = 0.05, .seed = 7});
    NetGame sender(direct), receiver(line.address());
    ASSERT_TRUE(startBoth(sender, receiver, "Bad line").value_or(net::StartResult{}).ok);

    net::NetObject& object = sender.runner().spawn("tag", {}, noRotation);
    TestTag& own = *object.object().get<TestTag>();
    ASSERT_TRUE(playUntil({&sender, &receiver}, [&] { return receiver.tag(object.id()) != nullptr; }));
    constexpr int lines = 60;
    for (int i = 0; i < lines; ++i) {
        own.RPC_Say(fmt::format("line {}", i));
        own.Place = Vec3{float(i), 0, 0};
        sender.playFrames(1);
    }
    TestTag& copy = *receiver.tag(object.id());
    ASSERT_TRUE(playUntil(
        {&sender, &receiver}, [&] { return copy.heard.size() == lines; }, 20));
    for (int i = 0; i < lines; ++i) EXPECT_EQ(copy.heard[i], fmt::format("line {}", i));
    // States on the way may be skipped, as a newer one replaces them, but the last must arrive: x
    // = 59. The calls above may not lose even one.
    EXPECT_TRUE(playUntil({&sender, &receiver}, [&] { return copy.Place.get().x == lines - 1; }));
    EXPECT_GT(line.lost(), 0u) << "the line lost nothing, so it proved nothing";
}

TEST(Relay, AStartFailsInAFewSecondsWhenNoRelayAnswers) {
    // The relay lives only to the end of this statement, which leaves the number of a port that it
    // has just given up.
    const int deadPort = LoopbackRelay().address.port;
    NetGame game(net::RelayAddress{"127.0.0.1", deadPort});
    game.engine().network().connectTimeout = 1;
    const auto begun = std::chrono::steady_clock::now();
    auto result = game.start("Nobody");
    // The time limit is 1 s. Five are allowed for the answer, but the check at the end wants it in
    // under three by the real clock.
    ASSERT_TRUE(playUntil(
        {&game}, [&] { return result->has_value(); }, 5));
    EXPECT_FALSE(result->value().ok);
    EXPECT_EQ(result->value().reason, net::ShutdownReason::ConnectionTimeout);
    EXPECT_TRUE(game.events().saw("connect failed ConnectionTimeout"));
    EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(3));
}

}  // namespace
}  // namespace cs
