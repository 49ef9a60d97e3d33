/*
 * Drives a RelayCore directly, with no socket and no real clock: each test hands it packed
 * datagrams at a time of its own choosing and then looks at what the relay gave to a Recorder.
 * Spawns, despawns, calls and pongs come out during the call that brings the request, whereas
 * states are held until the relay is advanced far enough. The recorder keeps adding to what it
 * has, so a test takes the old messages of a peer before the step that it wants to look at.
 */
#include "server/relay_core.h"

#include <cstring>
#include <limits>
#include <map>
#include <random>

#include <gtest/gtest.h>

#include "platform/net/messages.h"

namespace cs::server {
namespace {

namespace msg = net::message;
using net::Channel;

/// What the relay sent to each peer.
struct Recorder : RelayOutput {
    std::map<PeerId, std::vector<std::vector<std::byte>>> sent;
    // Runs beside `sent`: entry i is the channel that datagram i went by, which is why take and
    // updates empty both.
    std::map<PeerId, std::vector<Channel>> channels;
    std::vector<PeerId> hungUp;

    void send(PeerId peer, Channel channel, std::vector<std::byte> datagram) override {
        sent[peer].push_back(std::move(datagram));
        channels[peer].push_back(channel);
    }
    void disconnect(PeerId peer) override { hungUp.push_back(peer); }

    /// The kinds of message that a peer has been sent, and forgets them.
    std::vector<net::MessageKind> take(PeerId peer) {
        std::vector<net::MessageKind> kinds;
        // The exchange leaves an empty list behind, and the index makes one for a peer that was
        // never sent anything, so a silent peer gives no kinds rather than an error.
        for (const auto& datagram : std::exchange(sent[peer], {})) {
            net::forEachMessage(datagram, [&](net::MessageKind kind, auto) { kinds.push_back(kind); });
        }
        channels[peer].clear();
        return kinds;
    }

    /// The state updates that a peer has been sent, and forgets them.
    std::vector<msg::StateUpdates> updates(PeerId peer) {
        std::vector<msg::StateUpdates> found;
        for (const auto& datagram : std::exchange(sent[peer], {})) {
            net::forEachMessage(datagram, [&](net::MessageKind kind, auto body) {
                // The body is read straight into a new element at the back. If that fails, the
                // line below reports it, and the half-read element stays in the list.
                if (kind == net::MessageKind::StateUpdates && net::read(body, found.emplace_back())) return;
                if (kind == net::MessageKind::StateUpdates) ADD_FAILURE() << "a malformed batch";
            });
        }
        channels[peer].clear();
        return found;
    }
};

/// All the words of `state`.
net::StateWords whole(std::vector<std::byte> state) {
    // A range is a first word and a count: a state of 40 bytes, at 4 bytes a word, is words 0 to
    // 9.
    return net::gather(state, net::wordRange(0, net::wordsIn(state.size())));
}

std::vector<std::byte> bytes(std::initializer_list<int> values) {
    std::vector<std::byte> out;
    for (const int value : values) out.push_back(std::byte(value));
    return out;
}

/// A relay with players 1 and 2 in room "A", and player 3 alone in room "B".
struct Relaying : testing::Test {
    Recorder output;
    // Members are built in the order they are declared, so `output` has to stand above the relay
    // that is built from it.
    RelayCore relay{output, RelayLimits{}};
    // Seconds, on a clock that stands still until a test moves it; the relay learns the time only
    // from the calls that pass it on.
    double now = 100;

    void SetUp() override {
        for (PeerId peer : {1, 2, 3}) {
            relay.connected(peer, peer == 3 ? "10.0.0.3" : "10.0.0.1", now);
            say(peer, msg::Hello{.appId = "countersteer", .appVersion = "1.3.6", .region = "eu"});
        }
        say(1, msg::StartGame{.session = "A"});
        say(2, msg::StartGame{.session = "A"});
        say(3, msg::StartGame{.session = "B"});
        // Drops the answers to the greetings and the starts, so that a test sees only what it
        // causes itself.
        for (PeerId peer : {1, 2, 3}) output.take(peer);
    }

    template <class Message>
    void say(PeerId peer, const Message& message, Channel channel = Channel::Reliable) {
        relay.received(peer, channel, net::packet(message), now);
    }

    std::uint32_t spawnFor(PeerId peer, std::uint32_t count = 1) {
        // The player's number goes above bit 20 and the count below it: the first object of peer 1
        // is 1 << 20 | 1 = 1048577. The peer's number is used for the player's, which fits room
        // "A", where peers 1 and 2 are also players 1 and 2.
        const std::uint32_t id = std::uint32_t(peer) << 20 | count;
        // The spawn fixes the size of the state at 40 zero bytes, or ten words; later changes have
        // to stay inside that.
        say(peer, msg::Spawn{.id = id, .templateName = "car", .state = {std::vector<std::byte>(40)}});
        return id;
    }
};

TEST_F(Relaying, MalformedDatagramsAreDroppedWholeAndDisturbNobody) {
    const std::uint32_t car = spawnFor(1);
    output.take(2);

    net::WireWriter nan(64);
    nan.u32(1 << 20 | 2).name("car").f32(std::numeric_limits<float>::quiet_NaN()).f32(0).f32(0);
    net::WireWriter badUtf8(64);
    // Valid UTF-8 has no byte 0xC0, so the first name is enough to spoil the greeting.
    badUtf8.u32(1).name("\xC0\xAF").name("1").name("eu");
    net::WireWriter longRpc(600);
    // After the byte for the targets come 4 + 2 + 2 bytes of header and 510 more. That is 518,
    // over the limit of 512, though the last part alone would be under it.
    longRpc.u8(0).u32(car).u16(0).u16(1).bytes(std::vector<std::byte>(510));

    // A frame is a byte for the kind, two for the length with the low one first, and then the
    // body. So {6, 5, 0, 1, 0, 0, 0, 9} has the 5 bytes it claims, but one more than its kind
    // takes, while {6, 200, 0, ...} claims 200 where only 4 follow.
    const struct {
        const char* what;
        std::vector<std::byte> datagram;
    } cases[] = {
        {"empty", {}},
        {"half a frame", bytes({5, 10})},
        {"a length past the end", bytes({6, 200, 0, 1, 2, 3, 4})},
        {"a body with bytes left over", bytes({6, 5, 0, 1, 0, 0, 0, 9})},
        {"a body cut short", bytes({6, 3, 0, 1, 0, 0})},
        {"an unknown kind", bytes({99, 0, 0})},
        {"a kind of the relay's own", bytes({64, 4, 0, 1, 0, 0, 0})},
        {"too large", std::vector<std::byte>(1300, std::byte(1))},
        {"a position that is not a number",
         [&] {
             net::WireWriter out(128);
             net::frame(out, net::MessageKind::Spawn, [&](net::WireWriter& body) { body.bytes(nan.data()); });
             return out.take();
         }()},
        {"a name that is not UTF-8",
         [&] {
             net::WireWriter out(128);
             net::frame(out, net::MessageKind::Hello,
                        [&](net::WireWriter& body) { body.bytes(badUtf8.data()); });
             return out.take();
         }()},
        {"a call over 512 bytes",
         [&] {
             net::WireWriter out(1024);
             net::frame(out, net::MessageKind::Rpc,
                        [&](net::WireWriter& body) { body.bytes(longRpc.data()); });
             return out.take();
         }()},
        {"a call too short for its header", net::packet(msg::Rpc{0, {bytes({1, 0, 16, 0})}})},
    };
    for (const auto& [what, datagram] : cases) {
        // The count runs on from case to case, so each one compares with the value just before its
        // own datagram.
        const auto dropped = relay.counters().dropped;
        relay.received(2, Channel::Reliable, datagram, now);
        EXPECT_GT(relay.counters().dropped, dropped) << what;
        // Peer 1 shares the sender's room and peer 3 sits in another, so a leak shows whether it
        // stays in the room or crosses over.
        EXPECT_TRUE(output.take(1).empty()) << what;
        EXPECT_TRUE(output.take(3).empty()) << what;
    }
    // And the room goes on.
    say(1, msg::State{car, 5, whole(std::vector<std::byte>(40, std::byte(7)))}, Channel::Unreliable);
    relay.advance(now + 1);
    // Nothing has been taken from peer 2 since before the loop, so this also shows that the sender
    // got no answer to its malformed datagrams.
    EXPECT_EQ(output.take(2), std::vector{net::MessageKind::StateUpdates});
}

TEST_F(Relaying, ASessionIsFoundByNameOnlyInTheLobbyWhereItWasMade) {
    const auto joined = [&](PeerId peer) {
        msg::Joined found;
        for (const auto& datagram : std::exchange(output.sent[peer], {})) {
            net::forEachMessage(datagram, [&](net::MessageKind kind, auto body) {
                if (kind == net::MessageKind::Joined) {
                    EXPECT_TRUE(net::read(body, found));
                }
            });
        }
        return found;
    };
    for (PeerId peer : {4, 5, 6}) {
        relay.connected(peer, "10.0.0.4", now);
        say(peer, msg::Hello{.appId = "countersteer", .appVersion = "1.3.6", .region = "eu"});
    }
    say(4, msg::JoinLobby{"GameMode"});
    say(6, msg::JoinLobby{"GameMode"});
    say(4, msg::StartGame{.session = "Room:1234", .maxPlayers = 4});
    // Peer 5 joined no lobby, and it asks between the other two. If the name alone counted, it
    // would become player 2 of peer 4's session and be told of 4 players at most, not 8.
    say(5, msg::StartGame{.session = "Room:1234", .maxPlayers = 8});
    say(6, msg::StartGame{.session = "Room:1234", .maxPlayers = 4});

    EXPECT_EQ(joined(4).local, 1);
    const msg::Joined outsider = joined(5);
    EXPECT_EQ(outsider.local, 1);  // A session of its own, outside the lobby.
    EXPECT_EQ(outsider.maxPlayers, 8);
    const msg::Joined member = joined(6);
    EXPECT_EQ(member.local, 2);
    EXPECT_EQ(member.maxPlayers, 4);
}

TEST_F(Relaying, OnlyAnObjectsStateAuthorityMayChangeIt) {
    const std::uint32_t car = spawnFor(1);
    output.take(2);
    say(2, msg::Spawn{.id = 1 << 20 | 9, .templateName = "car"});  // Another's number.
    say(2, msg::Spawn{.id = car, .templateName = "car"});          // Taken.
    say(2, msg::State{car, 9, whole(std::vector<std::byte>(40))}, Channel::Unreliable);
    say(2, msg::Despawn{car});
    say(2, msg::SetInputAuthority{car, 2});
    say(2, msg::SetPlayerObject{2, car});
    say(2, msg::LoadScene{3});                                                           // Not the master.
    // 48 bytes are 12 words, and the car was spawned with ten. This comes from the rightful owner,
    // so only the size can be the reason to refuse it.
    say(1, msg::State{car, 3, whole(std::vector<std::byte>(48))}, Channel::Unreliable);  // Beyond its state.
    // A state that was wrongly accepted would be held for a while, so the relay is moved on a full
    // second before the silence is judged.
    relay.advance(now + 1);
    EXPECT_TRUE(output.take(1).empty());
    EXPECT_TRUE(output.take(2).empty());

    // The same request that was ignored from peer 2 works from peer 1, so what counted above was
    // who sent it.
    say(1, msg::Despawn{car});
    EXPECT_EQ(output.take(2), std::vector{net::MessageKind::Despawned});
}

TEST_F(Relaying, CallsAreStampedWithTheirSenderAndGoOnlyWhereTheyAreAimed) {
    const std::uint32_t car = spawnFor(1);
    output.take(2);
    net::WireWriter header(8);
    // A header of 4 + 2 + 2 = 8 bytes with nothing behind it is already a whole call.
    header.u32(car).u16(0).u16(1);
    say(2, msg::Rpc{std::uint8_t(net::RpcTargets::StateAuthority), {header.take()}});
    // An ASSERT, because the lines below index the first datagram and must not run without one.
    ASSERT_EQ(output.sent[1].size(), 1u);
    msg::RpcFrom call;
    ASSERT_TRUE(net::forEachMessage(output.sent[1][0], [&](net::MessageKind kind, auto body) {
        EXPECT_EQ(kind, net::MessageKind::RpcFrom);
        EXPECT_TRUE(net::read(body, call));
    }));
    // The request named no sender; the relay put in the number of the player it came from.
    EXPECT_EQ(call.sender, 2);
    EXPECT_TRUE(output.take(3).empty());
    output.take(1);
    say(2, msg::Rpc{0, {bytes({0x77, 0, 0, 0, 0, 0, 1, 0})}});  // No such object.
    EXPECT_TRUE(output.take(1).empty());
}

TEST_F(Relaying, AFloodingPeerIsHungUpOnWhileOtherRoomsGoOn) {
    const std::uint32_t lone = spawnFor(3);
    // The fixed seed makes the noise the same in each run, so a failure can be repeated.
    std::mt19937 random(7);
    // The clock stands still through the whole loop, so no allowance that grows with time could be
    // refilled. Noise and proper pings take turns.
    for (int i = 0; i < 3000; ++i) {
        std::vector<std::byte> noise(random() % 64);
        for (auto& byte : noise) byte = std::byte(random());
        relay.received(1, Channel::Reliable, noise, now);
        say(1, msg::Ping{std::uint32_t(i)});
    }
    // The loop goes on sending after the relay has hung up, and still the peer may be hung up on
    // just once.
    EXPECT_EQ(output.hungUp, std::vector<PeerId>{1});
    // Nobody called disconnected for peer 1: the relay itself took it out of the room and told the
    // others. Earlier messages may stand before this one, so only the last is looked at.
    EXPECT_EQ(output.take(2).back(), net::MessageKind::PlayerLeft);
    output.take(3);
    say(3, msg::Ping{1});
    EXPECT_EQ(output.take(3), std::vector{net::MessageKind::Pong});
    (void)lone;
}

TEST_F(Relaying, APeerHasAtMostSixtyFourObjects) {
    for (std::uint32_t count = 1; count <= 70; ++count) spawnFor(2, count);
    const auto spawned = output.take(1);
    // Counted at peer 1, which hears of each object that the relay accepts. Of the 70 asked for,
    // six are never announced.
    EXPECT_EQ(std::ranges::count(spawned, net::MessageKind::Spawned), 64);
}

TEST_F(Relaying, OneAddressMakesOnlySoManySessions) {
    int refused = 0;
    for (PeerId peer = 10; peer < 40; ++peer) {
        relay.connected(peer, "10.0.0.9", now);
        say(peer, msg::Hello{.appId = "countersteer", .appVersion = "1.3.6", .region = "eu"});
        // Each name is new, so each start has to make a session and cannot join an earlier one.
        say(peer, msg::StartGame{.session = "room " + std::to_string(peer)});
        const auto answer = output.take(peer);
        refused += static_cast<int>(std::ranges::count(answer, net::MessageKind::Refused));
    }
    // Peers 10 to 39 ask for 30 sessions, and since none of them leaves, no place comes free: 16
    // are made and 14 refused.
    EXPECT_EQ(refused, 30 - 16);
}

/// A state of `words` words, each of whose bytes is `value`.
std::vector<std::byte> filled(std::size_t words, int value) {
    return std::vector<std::byte>(words * net::stateWordSize, std::byte(value));
}

/// Lets `peer` into room "A", and gives the spawn of the object there that it hears of.
msg::Spawned joinLate(Relaying& test, PeerId peer) {
    test.relay.connected(peer, "10.0.0.20", test.now);
    test.say(peer, msg::Hello{.appId = "countersteer", .appVersion = "1.3.6", .region = "eu"});
    test.say(peer, msg::StartGame{.session = "A"});
    // Each spawn is read into this same object, so the room must hold just one for the result to
    // be clear.
    msg::Spawned spawned;
    for (const auto& datagram : test.output.sent[peer]) {
        net::forEachMessage(datagram, [&](net::MessageKind kind, auto body) {
            if (kind == net::MessageKind::Spawned) {
                EXPECT_TRUE(net::read(body, spawned));
            }
        });
    }
    return spawned;
}

/// Plays the relay on in tenths of a millisecond until it sends `peer` something, at most `longest`.
double waitForSend(Relaying& test, PeerId peer, double longest = 0.1) {
    const double from = test.now;
    // The peer's queue must be empty at the call, or the wait is 0. If nothing comes, the result
    // is about `longest`, so callers also check what was sent. The answer can be a step of 0.0001
    // s too long, and the test's clock stays where the wait ended.
    while (test.output.sent[peer].empty() && test.now < from + longest) {
        test.now += 0.0001;
        test.relay.advance(test.now);
    }
    return test.now - from;
}

TEST_F(Relaying, AStateWaitsForItsRoomsFlushButNeverLongerThanItsHold) {
    const std::uint32_t car = spawnFor(1);
    output.take(2);
    const double hold = RelayLimits{}.longestHold;
    // A state leaves at the earlier of two moments: its room's flush, or the end of its own hold.
    // One that comes 4 ms before the flush waits those 4 ms; those that come 12 and 49 ms before
    // it both wait just the hold. The case built from `hold` lies half a millisecond inside the
    // border.
    const struct {
        double early, held;  ///< Seconds before the room's flush that it comes, and that it waits.
    } cases[] = {
        {0.0005, 0.0005}, {0.004, 0.004}, {hold - 0.0005, hold - 0.0005}, {0.012, hold}, {0.049, hold}};
    double flush = 100.05;  // The room was made at 100.
    std::int32_t tick = 0;
    for (const auto& [early, held] : cases) {
        // Flushes are 0.05 s apart, and the first turn aims at the one at 100.1: its state comes
        // at 100.0995 and waits 0.0005 s.
        flush += 0.05;
        now = flush - early;
        // Takes the relay past the flushes that fell due since the last case before the new state
        // comes, so that the state meets the flush reckoned here.
        relay.advance(now);
        say(1, msg::State{car, ++tick, whole(filled(10, tick))}, Channel::Unreliable);
        EXPECT_NEAR(waitForSend(*this, 2), held, 0.0002) << early;
        EXPECT_EQ(output.take(2), std::vector{net::MessageKind::StateUpdates});
    }
}

TEST_F(Relaying, ARoomsStatesGoOnTogetherCompactlyAndEachPeerHearsHowEarlyItsOwnCame) {
    std::vector<PeerId> room{1, 2};
    for (PeerId peer = 4; peer < 10; ++peer) {
        relay.connected(peer, "10.0.0.4", now);
        say(peer, msg::Hello{.appId = "countersteer", .appVersion = "1.3.6", .region = "eu"});
        say(peer, msg::StartGame{.session = "A"});
        room.push_back(peer);
    }
    // Each a car as the rooms have it: 8 words of motion, then 19 of its driver's tag. The players are
    // numbered in the order they joined: 1, 2, then 3 to 8.
    std::map<PeerId, std::uint32_t> carOf;
    std::int32_t player = 0;
    for (const PeerId peer : room) {
        // Peer and player numbers part here: peer 4 is player 3, so its car is 3 << 20 | 1. An id
        // with another player's number would be refused.
        carOf[peer] = std::uint32_t(++player) << 20 | 1;
        say(peer, msg::Spawn{.id = carOf[peer], .templateName = "car", .state = {filled(27, 0)}});
    }
    now = 100.2 - 0.0065;  // The room flushes at 100.2.
    relay.advance(now);
    for (const PeerId peer : room) output.take(peer);
    for (const PeerId peer : room) {
        say(peer,
            msg::State{carOf[peer], 300 + int(peer),
                       net::gather(filled(27, int(peer)), net::wordRange(0, 8))},
            Channel::Unreliable);
        // Eight steps of 0.8 ms make 6.4 ms, just short of the 6.5 ms left before the flush, so
        // all eight states are in by then and can share one batch.
        now += 0.0008;
    }
    waitForSend(*this, 1);
    ASSERT_EQ(output.sent[1].size(), 1u);
    const std::size_t size = output.sent[1][0].size();
    const auto updates = output.updates(1);
    ASSERT_EQ(updates.size(), 1u);
    // Seven for eight cars, because a peer is not sent its own car back.
    EXPECT_EQ(updates[0].records.size(), 7u);
    // The bound comes to 13 + 280 = 293 bytes. Only the 8 words that were sent may travel; all 27
    // words of a car would take 108 bytes.
    EXPECT_LE(size, 13 + 7 * 40u) << "a car's motion of 32 bytes costs at most 40";
    EXPECT_EQ(updates[0].yourTick, 301);
    // In microseconds. Peer 1 sent first, the full 6.5 ms before the flush; each peer after it
    // came 800 less early.
    EXPECT_NEAR(updates[0].earlyBy, 6500, 20);
}

TEST_F(Relaying, WordsMergeNewestFirstAndTravelWithTheTicksTheyAreOf) {
    const std::uint32_t car = spawnFor(1);
    output.take(2);
    say(1, msg::State{car, 10, net::gather(filled(10, 1), net::wordRange(0, 2))}, Channel::Unreliable);
    // Word 1 is in both states. This one arrives later but is of an older tick, so word 1 stays as
    // tick 10 had it and only word 2 is taken from here. That makes two records: words 0 and 1 of
    // tick 10, and word 2 of tick 8.
    say(1, msg::State{car, 8, net::gather(filled(10, 2), net::wordRange(1, 2))}, Channel::Unreliable);
    relay.advance(now + 1);
    const auto updates = output.updates(2);
    ASSERT_EQ(updates.size(), 1u);
    ASSERT_EQ(updates[0].records.size(), 2u);
    EXPECT_EQ(updates[0].records[0].tick, 10);
    EXPECT_EQ(updates[0].records[0].changes, net::gather(filled(10, 1), net::wordRange(0, 2)));
    EXPECT_EQ(updates[0].records[1].tick, 8);
    EXPECT_EQ(updates[0].records[1].changes, net::gather(filled(10, 2), net::wordRange(2, 1)));

    // What settles goes safely, with the next flush.
    say(1, msg::State{car, 12, net::gather(filled(10, 3), net::wordRange(9, 1))});
    relay.advance(now + 2);
    ASSERT_EQ(output.channels[2], std::vector{Channel::Reliable});
    output.take(2);

    // A late joiner gets the whole of it.
    const msg::Spawned spawned = joinLate(*this, 20);
    // Each word lands at four times its number: words 0 and 1 fill bytes 0 to 7, word 2 fills 8 to
    // 11 and word 9 fills 36 to 39. The rest is still zero from the spawn.
    std::vector<std::byte> expected = filled(10, 0);
    std::fill_n(expected.begin(), 8, std::byte(1));
    std::fill_n(expected.begin() + 8, 4, std::byte(2));
    std::fill_n(expected.begin() + 36, 4, std::byte(3));
    EXPECT_EQ(spawned.state.bytes, expected);
}

TEST_F(Relaying, TheNextMasterMayChangeAMasterObjectWhateverItsOwnTicks) {
    const std::uint32_t chat = 1 << 20 | 1;
    say(1, msg::Spawn{.id = chat, .templateName = "chat", .flags = 1, .state = {filled(2, 0)}});
    say(1, msg::State{chat, 100000, whole(filled(2, 1))}, Channel::Unreliable);
    relay.disconnected(1, now);
    // Tick 5 is far behind 100000 and would lose to it if both came from one authority. After the
    // handover the new authority's ticks count afresh, or its changes would be ignored for a long
    // time.
    say(2, msg::State{chat, 5, whole(filled(2, 2))}, Channel::Unreliable);
    const msg::Spawned spawned = joinLate(*this, 20);
    EXPECT_EQ(spawned.stateAuthority, 2);
    EXPECT_EQ(spawned.state.bytes, filled(2, 2));
}

}  // namespace
}  // namespace cs::server
