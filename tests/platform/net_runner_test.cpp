/*
 * Runs several complete games in one process against an in-memory relay and checks what each peer
 * sees of rooms, objects, state, calls and scenes. Nothing moves by itself: a test acts on one
 * peer, plays frames so that messages can pass through the relay, and then looks at the other
 * peers. Most tests start from two games that already share a room, where the first is player 1
 * and master. Some skip the sending side and hand packets straight to a peer, to test what it
 * accepts.
 */
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

#include "platform/net/messages.h"
#include "platform/net/net_object.h"
#include "platform/scene/scene.h"
#include "support/net_game.h"

namespace cs {
namespace {

using net::PlayerRef;
using net::ShutdownReason;

/// Two games in one room of the relay.
struct Room : testing::Test {
    // The relay is declared before the games that refer to it, so it is built first and destroyed
    // last.
    MemoryRelay relay;
    NetGame first{relay};
    NetGame second{relay};

    void SetUp() override {
        ASSERT_TRUE(join(first, "Room A")->value().ok);
        ASSERT_TRUE(join(second, "Room A")->value().ok);
        // The first game got its answer before the second one joined, so two more frames let both
        // hear of each other.
        playAll({&first, &second}, 2);
    }

    // Plays until the start is answered or 20 frames have passed. The result can therefore still
    // be empty, and calling value() on it then throws. The two games of the room are played along,
    // so a join never leaves them standing still.
    std::shared_ptr<std::optional<net::StartResult>> join(NetGame& game, std::string name, int players = 0) {
        auto result = game.start(std::move(name), players);
        for (int frame = 0; frame < 20 && !result->has_value(); ++frame) playAll({&first, &second, &game});
        return result;
    }

    // The spawning game holds the state authority, and naming its local player gives it the input
    // authority too. The tests of calls depend on both lying with the same peer.
    net::NetObject& spawnTag(NetGame& game) {
        return game.runner().spawn("tag", {1, 2, 3}, noRotation, game.runner().localPlayer());
    }
};

TEST_F(Room, PlayersMeetInANamedRoomAndEveryoneHearsOfEveryJoin) {
    EXPECT_EQ(first.runner().localPlayer().text(), "[Player:1]");
    EXPECT_EQ(second.runner().localPlayer().text(), "[Player:2]");
    EXPECT_TRUE(first.runner().isSharedModeMasterClient());
    EXPECT_FALSE(second.runner().isSharedModeMasterClient());
    EXPECT_EQ(second.runner().sessionName(), "Room A");
    EXPECT_EQ(second.runner().region(), "eu");
    // This is true only because somebody else is in the room; a runner left alone reports false,
    // as a later test checks.
    EXPECT_TRUE(first.runner().hasActiveConnection());
    EXPECT_EQ(first.runner().activePlayers().size(), 2u);
    EXPECT_LT(first.runner().rttSeconds(second.runner().localPlayer()), 1.0);
    // Each hears of its own join and of the other's, as callback and as simulation behaviour.
    for (NetGame* game : {&first, &second}) {
        EXPECT_TRUE(game->events().saw("connected"));
        EXPECT_TRUE(game->events().saw("joined [Player:1]"));
        EXPECT_TRUE(game->events().saw("joined [Player:2]"));
        EXPECT_TRUE(game->events().saw("behaviour [Player:2]"));
    }
}

TEST_F(Room, SpawnedObjectsReachEveryPeerWithTheirStateAndLateJoinersToo) {
    // Values are set right after the spawn, before any frame is played, so the second peer's copy
    // must end up with them whether they travel with the spawn or after it.
    net::NetObject& object = spawnTag(first);
    TestTag& own = *object.object().get<TestTag>();
    own.Nickname = "abcdefghijklmnopqrstuvwxyz";  // Cut to 16.
    own.Ping = 37;
    EXPECT_TRUE(own.wasSpawned);
    EXPECT_TRUE(object.hasStateAuthority());
    EXPECT_TRUE(object.hasInputAuthority());
    playAll({&first, &second}, 10);

    TestTag* copy = second.tag(object.id());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->wasSpawned);
    EXPECT_FALSE(copy->hasStateAuthority());
    EXPECT_EQ(copy->net().stateAuthority(), first.runner().localPlayer());
    EXPECT_EQ(copy->object().position(), (Vec3{1, 2, 3}));
    EXPECT_EQ(copy->Nickname.get().str(), "abcdefghijklmnop");
    EXPECT_EQ(copy->Ping.get(), 37);
    EXPECT_GT(copy->arrivals, 0);

    // A peer that comes later finds the object as it is now.
    own.Ping = 99;
    playAll({&first, &second}, 10);
    // The third game is made only after 99 has had ten frames to reach the others, so it cannot
    // have seen the change itself and must be given the present state on joining.
    NetGame third{relay};
    auto joined = third.start("Room A");
    for (int frame = 0; frame < 10; ++frame) playAll({&first, &second, &third});
    ASSERT_TRUE(joined->value().ok);
    ASSERT_NE(third.tag(object.id()), nullptr);
    EXPECT_EQ(third.tag(object.id())->Ping.get(), 99);
}

TEST_F(Room, StateTravelsAtMostTwentyTimesASecondAndOnlyWhenItChanges) {
    net::NetObject& object = spawnTag(first);
    TestTag& own = *object.object().get<TestTag>();
    playAll({&first, &second}, 5);
    TestTag& copy = *second.tag(object.id());
    const int before = copy.arrivals;
    // Sixty frames are one second here, and the property changes in each of them. Sends limited to
    // twenty a second leave about three frames between them, which is why the copy may trail the
    // last value of 59 by up to 3.
    for (int frame = 0; frame < 60; ++frame) {
        own.Place = Vec3{float(frame), 0, 0};
        playAll({&first, &second});
    }
    EXPECT_LE(copy.arrivals - before, 20);
    EXPECT_GE(copy.arrivals - before, 10);
    EXPECT_NEAR(copy.Place.get().x, 59, 3);

    // Two more arrivals are allowed after the changes stop: one for a last change still waiting to
    // be sent, and one for the reliable repeat once the value has settled. After that the copy
    // must hold exactly 59.
    const int still = copy.arrivals;
    playAll({&first, &second}, 120);
    EXPECT_LE(copy.arrivals - still, 2) << "a state that stays the same is not sent again and again";
    EXPECT_EQ(copy.Place.get().x, 59);
}

TEST_F(Room, APropertyUsedBeforeItsObjectIsNetworkedThrowsNamingIt) {
    // This tag is made on its own and belongs to no networked object, so its property has no state
    // to read from. The message must name both the type and the property.
    TestTag loose;
    try {
        (void)loose.Ping.get();
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "TestTag.Ping is used before its object is networked");
    }
}

TEST_F(Room, CallsRunWhereTheirRulesSayAndComeOnlyFromThoseWhoMaySendThem) {
    net::NetObject& object = spawnTag(first);
    playAll({&first, &second}, 3);
    TestTag& own = *object.object().get<TestTag>();
    TestTag& copy = *second.tag(object.id());

    // To everybody, the caller included.
    copy.RPC_Say("hello");
    playAll({&first, &second}, 2);
    EXPECT_EQ(own.heard, std::vector<std::string>{"hello"});
    EXPECT_EQ(copy.heard, std::vector<std::string>{"hello"});

    // Only the input authority may set the ping, and it runs on the state authority.
    copy.RPC_SetPing(5);
    own.RPC_SetPing(12);
    playAll({&first, &second}, 8);
    EXPECT_EQ(own.Ping.get(), 12);
    EXPECT_EQ(copy.Ping.get(), 12);
    EXPECT_TRUE(std::ranges::any_of(second.logged(), [](const std::string& line) {
        return line.find("may not send TestTag.RPC_SetPing") != std::string::npos;
    }));

    // Only the state authority may announce itself.
    copy.RPC_Owner();
    playAll({&first, &second}, 2);
    // The one entry is the earlier "hello"; the refused call added nothing.
    EXPECT_EQ(own.heard.size(), 1u);
    own.RPC_Owner();
    playAll({&first, &second}, 2);
    EXPECT_EQ(copy.heard.back(), "owner");
}

TEST_F(Room, APayloadOverFiveHundredAndTwelveBytesIsDropped) {
    net::NetObject& object = spawnTag(first);
    playAll({&first, &second}, 3);
    TestTag& own = *object.object().get<TestTag>();
    // Header 8, count 4: 500 bytes of text make 512.
    own.RPC_Say(std::string(500, 'x'));
    own.RPC_Say(std::string(501, 'x'));
    // 167 characters make 168 bytes, and with the 12 in front 180, well within the limit. Only the
    // text of 501 bytes is dropped, and it is dropped for the caller as well, so both sides hear
    // two.
    own.RPC_Say(std::string(166, 'x') + "ж");  // Two bytes each.
    playAll({&first, &second}, 2);
    EXPECT_EQ(own.heard.size(), 2u);
    EXPECT_EQ(second.tag(object.id())->heard.size(), 2u);
    EXPECT_TRUE(std::ranges::any_of(first.logged(), [](const std::string& line) {
        return line.find("payload size exceeded for TestTag.RPC_Say") != std::string::npos;
    }));
}

TEST_F(Room, WhenTheMasterLeavesTheNextTakesOverAndItsMasterObjectsLiveOn) {
    // The shared object has no input authority and is flagged as the master's, while the car is
    // the first player's own. When that player leaves, this difference decides which of them
    // stays.
    net::NetObject& shared =
        first.runner().spawn("tag", {}, noRotation, PlayerRef::none(), {}, net::SpawnFlags::MasterObject);
    net::NetObject& car = spawnTag(first);
    // From here on the objects are looked up by id on the second peer, because the id is what the
    // copies have in common.
    const std::uint32_t sharedId = shared.id(), carId = car.id();
    playAll({&first, &second}, 3);
    ASSERT_NE(second.tag(carId), nullptr);

    first.runner().shutdown(false);
    playAll({&first, &second}, 3);
    EXPECT_TRUE(first.events().saw("shutdown Ok"));
    EXPECT_TRUE(second.events().saw("left [Player:1]"));
    EXPECT_TRUE(second.runner().isSharedModeMasterClient());
    EXPECT_EQ(second.tag(carId), nullptr) << "the leaver's own objects go with him";
    ASSERT_NE(second.tag(sharedId), nullptr);
    EXPECT_TRUE(second.tag(sharedId)->hasStateAuthority());
    second.tag(sharedId)->Ping = 4;  // And the new master may change it.
}

TEST_F(Room, DestroyingARunnerLeavesTheRoomAtOnce) {
    spawnTag(second);
    playAll({&first, &second}, 3);
    // No shutdown is called first: destroying the object that carries the runner must be enough to
    // close its link and tell the others.
    second.runner().object().destroy();
    playAll({&first, &second}, 3);
    EXPECT_TRUE(first.events().saw("left [Player:2]"));
    EXPECT_EQ(first.runner().activePlayers().size(), 1u);
    EXPECT_FALSE(first.runner().hasActiveConnection());
    EXPECT_EQ(relay.openLinks(), 1u);
}

TEST_F(Room, PlayerObjectsAreKnownToEveryPeer) {
    // The link between player and object is made in the callback passed to spawn, on the owner's
    // side alone. The first peer has to learn of it through the relay, and finds its own copy of
    // the object, equal by id.
    net::NetObject& own = second.runner().spawn("tag", {}, noRotation, second.runner().localPlayer(),
                                                [](net::NetRunner& runner, net::NetObject& object) {
                                                    runner.setPlayerObject(runner.localPlayer(), object);
                                                });
    playAll({&first, &second}, 3);
    EXPECT_EQ(second.runner().playerObject(second.runner().localPlayer()), &own);
    net::NetObject* seen = first.runner().playerObject(second.runner().localPlayer());
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->id(), own.id());
}

TEST_F(Room, AFullRoomRefusesTheNextPlayer) {
    NetGame third{relay}, fourth{relay};
    // The last argument is the size of the room, so the third game fills it just by creating it.
    auto small = join(third, "Room B", 1);
    ASSERT_TRUE(small->value().ok);
    auto refused = join(fourth, "Room B");
    // join() plays the first two games and the newcomer but not the third, so these frames let the
    // host of the full room run too if the answer is still open.
    for (int frame = 0; frame < 10 && !refused->has_value(); ++frame) playAll({&third, &fourth});
    ASSERT_TRUE(refused->has_value());
    EXPECT_FALSE(refused->value().ok);
    EXPECT_EQ(refused->value().reason, ShutdownReason::GameIsFull);
    EXPECT_FALSE(fourth.runner().isRunning());
}

TEST_F(Room, OnlyRunnersOfTheSameVersionMeet) {
    // The room name is the same, but the differing version puts this game in a room of its own.
    // The start succeeds, and the game is alone there and its own master.
    NetGame other{relay, {.settingOverrides = {{"net.app_version", "9.9"}}}};
    auto joined = join(other, "Room A");
    for (int frame = 0; frame < 10 && !joined->has_value(); ++frame) playAll({&first, &other});
    ASSERT_TRUE(joined->value().ok);
    EXPECT_EQ(other.runner().activePlayers().size(), 1u);
    EXPECT_TRUE(other.runner().isSharedModeMasterClient());
}

TEST_F(Room, TheMasterLoadsASceneForEveryoneAndTheRunnersObjectsStay) {
    // The list says which scenes a peer follows the master into. Scene 1 is called "second" and
    // scene 0 "first", names that have nothing to do with the two games.
    for (NetGame* game : {&first, &second}) game->runner().sessionScenes = {1};
    EXPECT_TRUE(second.runner().loadScene(1).done()) << "only the master may, and nothing is loaded";
    net::NetObject& kept = spawnTag(first);
    // The tag is hung under the runner's object, which outlives the change of scene, and so it
    // must still be there after the load.
    kept.object().setParent(&first.runner().object());
    const std::uint32_t keptId = kept.id();
    playAll({&first, &second}, 3);

    // The returned operation is followed across frames: it is open right after the call and done
    // after three frames of play.
    const net::SceneLoadOperation load = first.runner().loadScene(1);
    EXPECT_FALSE(load.done());
    playAll({&first, &second}, 3);
    EXPECT_TRUE(load.done());
    for (NetGame* game : {&first, &second}) {
        EXPECT_EQ(game->engine().scenes().currentName(), "second");
        EXPECT_TRUE(game->hasRunner());
        EXPECT_TRUE(game->events().saw("load start"));
        EXPECT_TRUE(game->events().saw("load done"));
        EXPECT_TRUE(game->runner().isRunning());
    }
    EXPECT_NE(first.tag(keptId), nullptr);

    NetGame late{relay};
    late.runner().sessionScenes = {1};
    auto joined = late.start("Room A");
    for (int frame = 0; frame < 10; ++frame) playAll({&first, &second, &late});
    ASSERT_TRUE(joined->value().ok);
    EXPECT_EQ(late.engine().scenes().currentName(), "second");
    EXPECT_TRUE(late.events().saw("load done"));

    // A scene that the others' flow does not go to stays where the master is.
    first.runner().sessionScenes = {0, 1};
    first.runner().loadScene(0);
    playAll({&first, &second, &late}, 3);
    EXPECT_EQ(first.engine().scenes().currentName(), "first");
    for (NetGame* game : {&second, &late}) {
        EXPECT_EQ(game->engine().scenes().currentName(), "second");
        EXPECT_TRUE(game->runner().isRunning());
    }
}

TEST_F(Room, ALostRelayEndsTheRunnerWithDisconnectedThenShutdown) {
    relay.cut(2);
    playAll({&first, &second}, 2);
    const auto& events = second.events().events;
    const auto disconnected = std::ranges::find(events, "disconnected ConnectionLost");
    ASSERT_NE(disconnected, events.end());
    // Searching on from the disconnect rather than from the start proves the order of the two
    // events.
    EXPECT_NE(std::find(disconnected, events.end(), "shutdown ConnectionLost"), events.end());
    EXPECT_FALSE(second.runner().isRunning());
    EXPECT_TRUE(first.events().saw("left [Player:2]"));
}

TEST_F(Room, ACallFromAPeerWhoMayNotSendItIsDroppedWhereItArrives) {
    net::NetObject& object = spawnTag(first);
    const std::uint32_t id = object.id();
    playAll({&first, &second}, 3);
    TestTag& own = *object.object().get<TestTag>();
    TestTag& copy = *second.tag(id);
    // Builds a call as the relay would pass it on: the sender's number, then object id, component
    // 0, the index of the call and its arguments. This goes round the check on the sending side,
    // so only the receiver's own check can stop it.
    const auto from = [&](std::int32_t sender, std::uint16_t call, std::vector<std::byte> arguments) {
        net::WireWriter payload(64);
        payload.u32(id).u16(0).u16(call).bytes(arguments);
        return net::packet(net::message::RpcFrom{sender, {payload.take()}});
    };
    net::WireWriter ping(4);
    ping.u32(99);
    const std::vector<std::byte> ninetyNine = ping.take();
    constexpr std::uint16_t setPing = 2, owner = 3;

    // The second player, as the relay vouches, sends what only the first one's input or state may.
    relay.deliver(1, net::Channel::Reliable, from(2, setPing, ninetyNine));
    relay.deliver(1, net::Channel::Reliable, from(2, owner, {}));
    relay.deliver(2, net::Channel::Reliable, from(2, owner, {}));
    playAll({&first, &second}, 2);
    EXPECT_EQ(own.Ping.get(), 0);
    EXPECT_TRUE(own.heard.empty());
    EXPECT_TRUE(copy.heard.empty());

    // From the player whom the rules name, the same calls are taken.
    relay.deliver(1, net::Channel::Reliable, from(1, setPing, ninetyNine));
    relay.deliver(2, net::Channel::Reliable, from(1, owner, {}));
    playAll({&first, &second}, 2);
    EXPECT_EQ(own.Ping.get(), 99);
    EXPECT_EQ(copy.heard, std::vector<std::string>{"owner"});
}

TEST_F(Room, WhateverTheRelaySaysAKitNeitherCrashesNorTakesWhatDoesNotFit) {
    net::NetObject& object = spawnTag(first);
    const std::uint32_t id = object.id();
    playAll({&first, &second}, 3);
    TestTag& copy = *second.tag(id);
    // These calls name player 1, who holds the authorities, so they must fail on their form and
    // not on who sent them.
    const auto call = [&](std::uint16_t component, std::uint16_t index, std::vector<std::byte> arguments) {
        net::WireWriter payload(1024);
        payload.u32(id).u16(component).u16(index).bytes(arguments);
        return net::packet(net::message::RpcFrom{1, {payload.take()}});
    };
    // Each value takes four bytes, so {400} is a length of 400 with no text behind it.
    const auto words = [](std::initializer_list<std::uint32_t> values) {
        net::WireWriter out(256);
        for (const std::uint32_t value : values) out.u32(value);
        return out.take();
    };
    // Tick 1000 is given to each record. Forty words with 160 bytes agree with each other and can
    // be refused only for reaching beyond the object's state, while two words need 8 bytes and get
    // 7.
    const auto updates = [&](net::WordMask words, std::vector<std::byte> bytes) {
        return net::packet(net::message::StateUpdates{.records = {{id, 1000, {words, std::move(bytes)}}}});
    };
    const std::vector<std::byte> garbage[] = {
        {std::byte(75), std::byte(9)},                                // Half a frame.
        updates(net::wordRange(0, 40), std::vector<std::byte>(160)),  // Beyond its state.
        updates(net::wordRange(0, 2), std::vector<std::byte>(7)),     // Words cut short.
        call(0, 1, words({400})),                                     // A length past the end.
        call(0, 1, words({0xFFFFFFF0})),                              // A negative length.
        call(0, 1, words({2, 0x0000AFC0})),                           // Not UTF-8.
        call(0, 1, words({1, 0x0000FF41})),                           // Padding that is not zero.
        call(0, 1, words({1, 0x00000041, 7})),                        // Bytes left over.
        call(0, 9, words({})),                                        // No such call.
        call(5, 1, words({})),                                        // No such component.
        net::packet(net::message::Spawned{.id = 77, .templateName = "no such template"}),
        net::packet(net::message::Despawned{12345}),
        std::vector<std::byte>(20000, std::byte(0xAB)),
    };
    for (const auto& datagram : garbage) relay.deliver(2, net::Channel::Reliable, datagram);
    playAll({&first, &second}, 2);
    EXPECT_TRUE(copy.heard.empty());
    EXPECT_EQ(copy.Ping.get(), 0);

    // A state with a NaN in it is refused whole.
    TestTag& own = *object.object().get<TestTag>();
    own.Place = Vec3{1, 2, 3};
    // The snapshot is taken while Place is 1, 2, 3, and Place is then cleared so that the owner's
    // real updates cannot bring those numbers to the copy.
    std::vector<std::byte> state = object.writeState();
    own.Place = Vec3{};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Place fills the last 12 bytes of the state, so this overwrites its x. Its y and z stay 2 and
    // 3, and would show up in the copy if the valid words were taken on their own.
    std::memcpy(state.data() + state.size() - 12, &nan, 4);
    // The very high tick keeps the record from being passed over as older than what the copy
    // already has.
    relay.deliver(2, net::Channel::Unreliable,
                  net::packet(net::message::StateUpdates{
                      .records = {{id, 100000, net::gather(state, net::wordRange(0, state.size() / 4))}}}));
    playAll({&first, &second}, 1);
    EXPECT_EQ(copy.Place.get(), Vec3{});

    // And the room goes on.
    own.RPC_Say("still here");
    playAll({&first, &second}, 2);
    EXPECT_EQ(copy.heard, std::vector<std::string>{"still here"});
}

/// A tag with a second one on a child object: two behaviours of one networked object.
void addPairTemplate(NetGame& game) {
    // A peer builds its copy from the name of the template, so both games need it before anything
    // is spawned. The root's behaviour comes first and the child's second, and the test picks them
    // by that order.
    game.engine().network().templates().add("pair", Template{"Pair", [](Object& root) {
                                                                 root.add<TestTag>();
                                                                 root.addChild("Second").add<TestTag>();
                                                             }});
}

TEST_F(Room, OnlyWhatChangesTravelsAndOnlyTheBehavioursWhoseStateItIsHearOfIt) {
    for (NetGame* game : {&first, &second}) addPairTemplate(*game);
    net::NetObject& object = first.runner().spawn("pair", {}, noRotation);
    playAll({&first, &second}, 3);
    net::NetObject& copy = *second.runner().findObject(object.id());
    ASSERT_EQ(copy.behaviours().size(), 2u);
    auto& own = *static_cast<TestTag*>(object.behaviours()[1]);
    const auto& near = *static_cast<TestTag*>(copy.behaviours()[0]);
    const auto& far = *static_cast<TestTag*>(copy.behaviours()[1]);

    // Only the child's tag changes. Its counterpart must be told, while the root's tag on the same
    // copy must not hear of any arrival.
    own.Ping = 7;
    playAll({&first, &second}, 6);
    EXPECT_EQ(far.Ping.get(), 7);
    EXPECT_GT(far.arrivals, 0);
    EXPECT_EQ(near.arrivals, 0) << "its state did not change";
}

TEST(Pacing, AKitSendsItsStatesWhenTheRelaySaysTheyComeInTime) {
    MemoryRelay relay;
    NetGame game{relay};
    auto started = game.start("Alone");
    game.playFrames(3);
    ASSERT_TRUE(started->value().ok);
    net::NetObject& object = game.runner().spawn("tag", {}, noRotation);
    TestTag& tag = *object.object().get<TestTag>();

    // Frames at which the relay has a state from it, and the ticks that they were of.
    const auto sends = [&](int frames, bool report) {
        std::vector<int> at;
        for (int frame = 0; frame < frames; ++frame) {
            const auto before = relay.core().counters().datagrams;
            tag.Place = Vec3{float(frame), 0, 0};
            game.playFrames(1);
            if (relay.core().counters().datagrams == before) continue;
            at.push_back(frame);
            // Twenty milliseconds early: the next sends wait.
            if (report) {
                relay.deliver(1, net::Channel::Unreliable,
                              net::packet(net::message::StateUpdates{.yourTick = game.runner().tick(),
                                                                     .earlyBy = 20000}));
            }
        }
        return at;
    };
    // The run without reports goes first, so that nothing has yet moved the sends when the even
    // gaps are checked. Thirty frames are half a second: ten sends, three frames apart. Reports of
    // coming early then stretch the gaps, which leaves seven to nine sends.
    const std::vector<int> unsteered = sends(30, false);
    ASSERT_EQ(unsteered.size(), 10u) << "twenty a second";
    for (std::size_t i = 1; i < unsteered.size(); ++i) EXPECT_EQ(unsteered[i] - unsteered[i - 1], 3);
    const std::vector<int> steered = sends(30, true);
    EXPECT_LT(steered.size(), 10u);
    EXPECT_GE(steered.size(), 7u);
}

TEST(Lobby, MembersSeeTheSessionsOfTheirLobbyAsTheyChange) {
    MemoryRelay relay;
    // The browser and the host enter the same lobby and the outsider enters none. His room must
    // not show in the list, so the browser sees one session and not two.
    NetGame browser{relay}, host{relay}, outsider{relay};
    auto lobby = browser.tasks().await(browser.runner().joinSessionLobby(net::LobbyKind::Custom, "GameMode"));
    auto hosting = host.tasks().await(host.runner().joinSessionLobby(net::LobbyKind::Custom, "GameMode"));
    playAll({&browser, &host}, 3);
    ASSERT_TRUE(lobby->value().ok);
    ASSERT_TRUE(hosting->value().ok);

    auto started = host.start("Room:1234", 4);
    auto elsewhere = outsider.start("Default room");
    playAll({&browser, &host, &outsider}, 3);
    ASSERT_TRUE(started->value().ok);
    ASSERT_TRUE(elsewhere->value().ok);
    ASSERT_EQ(browser.events().sessions.size(), 1u);
    EXPECT_EQ(browser.events().sessions[0],
              (net::SessionInfo{.name = "Room:1234", .region = "eu", .playerCount = 1, .maxPlayers = 4}));

    // No size is given here; the browser enters by name the room that the host opened for four.
    auto joined = browser.start("Room:1234");
    playAll({&browser, &host}, 3);
    ASSERT_TRUE(joined->value().ok);
    EXPECT_EQ(host.runner().activePlayers().size(), 2u);
}

TEST(Regions, EachRegionOfTheSettingsAnswersWithItsPing) {
    MemoryRelay relay;
    NetGame game{relay};
    // The regions are asked for without starting a session, and are expected in a fixed order.
    auto regions = game.tasks().await(net::NetRunner::availableRegions(game.engine().network(), "", {}));
    game.playFrames(3);
    ASSERT_TRUE(regions->has_value());
    ASSERT_EQ(regions->value().size(), 3u);
    EXPECT_EQ(regions->value()[0].code, "us");
    EXPECT_EQ(regions->value()[1].code, "eu");
    EXPECT_EQ(regions->value()[2].code, "asia");
    EXPECT_GE(regions->value()[0].pingMs, 0);
}

TEST(TickTimers, ExpireAfterTheirSecondsOfTicks) {
    MemoryRelay relay;
    NetGame game{relay};
    auto started = game.start("Timers");
    game.playFrames(4);
    ASSERT_TRUE(started->value().ok);
    // The timer counts the runner's ticks, so it is made only once the session has started. It is
    // looked at after 0.45 and 0.55 seconds, on either side of 0.5, which leaves the exact tick
    // open.
    const net::TickTimer timer = net::TickTimer::createFromSeconds(game.runner(), 0.5);
    EXPECT_FALSE(timer.isNone());
    EXPECT_FALSE(net::TickTimer::none().expired(game.runner()));
    game.play(0.45);
    EXPECT_FALSE(timer.expired(game.runner()));
    game.play(0.1);
    EXPECT_TRUE(timer.expired(game.runner()));
}

}  // namespace
}  // namespace cs
