#include <cmath>
#include <deque>

#include <gtest/gtest.h>

#include "platform/net/messages.h"
#include "platform/net/state_pacer.h"
#include "platform/net/state_sender.h"
#include "platform/net/state_words.h"

namespace cs::net {
namespace {

namespace msg = message;

std::vector<std::byte> bytes(std::initializer_list<int> values) {
    std::vector<std::byte> out;
    for (const int value : values) out.push_back(std::byte(value));
    return out;
}

WordMask words(std::initializer_list<std::size_t> list) {
    WordMask mask;
    for (const std::size_t word : list) mask.set(word);
    return mask;
}

/// A state of `count` words, word `n` holding `n + base` in each of its bytes.
std::vector<std::byte> numbered(std::size_t count, int base = 0) {
    std::vector<std::byte> state;
    for (std::size_t word = 0; word < count; ++word) state.insert(state.end(), 4, std::byte(word + base));
    return state;
}

TEST(StateWords, TravelAsTheirMaskAndBytesAndRefuseAnythingElse) {
    const StateWords some = gather(numbered(12), words({0, 6, 7, 11}));
    WireWriter out(64);
    put(out, some);
    // Words 0 and 6 in the first byte, with another to follow; 7 and 11 in the second.
    EXPECT_EQ(out.size(), 2 + 16u);
    EXPECT_EQ(out.data()[0], std::byte(0x80 | 0x41));
    EXPECT_EQ(out.data()[1], std::byte(0x11));
    StateWords back;
    WireReader in(out.data());
    take(in, back);
    EXPECT_TRUE(in.finished());
    EXPECT_EQ(back, some);
    EXPECT_EQ(encodedSize(some), out.size());

    std::vector<std::byte> tooLong(29, std::byte(0x81));
    tooLong.back() = std::byte(1);
    const struct {
        const char* what;
        std::vector<std::byte> wire;
    } malformed[] = {
        {"no words", bytes({0})},
        {"an empty last byte", bytes({0x81, 0})},
        {"a mask that stops short", bytes({0x81})},
        {"a word's bytes cut short", bytes({1, 9, 9, 9})},
        {"a mask beyond the largest state", tooLong},
        {"words beyond the largest state",
         [] {
             std::vector<std::byte> wire(27, std::byte(0x80));
             wire.push_back(std::byte(0x10));  // Word 193.
             wire.insert(wire.end(), 4, std::byte(0));
             return wire;
         }()},
    };
    for (const auto& [what, wire] : malformed) {
        WireReader bad(wire);
        StateWords value;
        take(bad, value);
        EXPECT_FALSE(bad.ok()) << what;
    }
}

TEST(StateWords, VarintsAreShortestOrRefused) {
    for (const std::uint32_t value : {0u, 127u, 128u, 300u, 0xFFFFFFFFu}) {
        WireWriter out(8);
        out.varint(value);
        WireReader in(out.data());
        EXPECT_EQ(in.varint(), value);
        EXPECT_TRUE(in.finished());
    }
    for (const auto& wire : {bytes({0x80, 0}), bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x1F}), bytes({0x80, 0x80}),
                             bytes({0x81, 0x81, 0x81, 0x81, 0x81, 1})}) {
        WireReader in(wire);
        in.varint();
        EXPECT_FALSE(in.ok());
    }
}

TEST(StateWords, RecordsOfABatchNameTheirNewestTick) {
    const msg::StateUpdates updates{
        .yourTick = 7,
        .earlyBy = 3000,
        .records = {
            {.id = 3u << objectIdShift | 1, .tick = 500, .changes = gather(numbered(8), words({0, 1}))},
            {.id = 5u << objectIdShift | 2, .tick = 498, .changes = gather(numbered(8), words({7}))}}};
    const auto datagram = packet(updates);
    // Frame 3, ticks and report 10; each record 3 bytes of id and age, its mask and its words.
    EXPECT_EQ(datagram.size(), 13u + (3 + 1 + 8) + (3 + 2 + 4));
    msg::StateUpdates back;
    ASSERT_TRUE(forEachMessage(datagram, [&](MessageKind, auto body) { EXPECT_TRUE(read(body, back)); }));
    EXPECT_EQ(back.records, updates.records);

    // A newest tick that none of them has would let two bodies say one thing.
    WireWriter body(64);
    body.i32(0).u16(0).i32(501).varint(3).varint(1).varint(1);
    put(body, gather(numbered(8), words({0})));
    msg::StateUpdates odd;
    EXPECT_FALSE(read(body.data(), odd));
}

TEST(StampedState, TheNewestValueOfEachWordWinsInWhateverOrderTheyCome) {
    const StateWords newer = gather(numbered(4, 10), words({0, 1}));
    const StateWords older = gather(numbered(4, 20), words({1, 2}));
    StampedState one(numbered(4)), other(numbered(4));
    EXPECT_EQ(one.merge(newer, 10), words({0, 1}));
    EXPECT_EQ(one.merge(older, 8), words({2}));
    EXPECT_EQ(other.merge(older, 8), words({1, 2}));
    EXPECT_EQ(other.merge(newer, 10), words({0, 1}));
    EXPECT_EQ(one.bytes(), other.bytes());
    EXPECT_EQ(one.bytes()[4], std::byte(11));
    EXPECT_EQ(one.bytes()[8], std::byte(22));
    EXPECT_TRUE(one.merge(newer, 10).none()) << "the same tick again is nothing new";

    // A new authority's ticks start wherever its own count is.
    one.restamp();
    EXPECT_EQ(one.merge(older, 1), words({1, 2}));
}

/// Three properties of 1, 3 and 2 words.
struct Sending : testing::Test {
    StateSender sender{{{0, 1}, {1, 3}, {4, 2}}};
    std::vector<std::byte> state = numbered(6);

    void SetUp() override { sender.announced(state); }
};

TEST_F(Sending, APropertyGoesWholeWhenItChangesAndOnceReliablyWhenItHasSettled) {
    EXPECT_TRUE(sender.next(state).unreliable.empty());
    state[8] = std::byte(99);  // Word 2, in the second property.
    auto sends = sender.next(state);
    EXPECT_EQ(sends.unreliable.words, words({1, 2, 3}));
    EXPECT_EQ(sends.unreliable.bytes[4], std::byte(99));
    EXPECT_TRUE(sends.reliable.empty());
    for (int still = 1; still < StateSender::settleSends; ++still) {
        sends = sender.next(state);
        EXPECT_TRUE(sends.unreliable.empty() && sends.reliable.empty()) << still;
    }
    EXPECT_EQ(sender.next(state).reliable.words, words({1, 2, 3}));
    for (int later = 0; later < 20; ++later) EXPECT_TRUE(sender.next(state).reliable.empty());
}

TEST_F(Sending, AStillPropertySettlesWhileAnotherKeepsChanging) {
    state[20] = std::byte(1);  // The third property, once.
    EXPECT_EQ(sender.next(state).unreliable.words, words({4, 5}));
    for (int send = 1; send <= StateSender::settleSends; ++send) {
        state[0] = std::byte(send);  // The first, every time.
        const auto sends = sender.next(state);
        EXPECT_EQ(sends.unreliable.words, words({0}));
        EXPECT_EQ(sends.reliable.words, send == StateSender::settleSends ? words({4, 5}) : WordMask{})
            << send;
    }
}

TEST_F(Sending, ANewAuthoritySendsEverything) {
    sender.takeOver(state);
    EXPECT_EQ(sender.next(state).unreliable.words, wordRange(0, 6));
    EXPECT_TRUE(sender.next(state).unreliable.empty());
}

/// Plays a sender that sends at the end of its frames and a relay that flushes every 50 ms and tells how
/// early each state came, and gives how early the states come once the pacer has settled.
std::vector<double> settledArrivals(double frame, double oneWay, double framePhase) {
    constexpr double flushPhase = 0.0123;
    StatePacer pacer;
    std::deque<std::tuple<double, std::int32_t, double>> reports;  ///< When they come, tick, early.
    std::vector<double> early;
    std::int32_t tick = 0;
    for (double now = framePhase; now < 4; now += frame) {
        while (!reports.empty() && std::get<0>(reports.front()) <= now) {
            pacer.heard(std::get<1>(reports.front()), std::get<2>(reports.front()));
            reports.pop_front();
        }
        if (!pacer.due(now, frame)) continue;
        pacer.sent(now, ++tick);
        const double arrival = now + oneWay;
        const double flush = flushPhase + std::ceil((arrival - flushPhase) / StatePacer::interval) * 0.05;
        reports.emplace_back(flush + oneWay, tick, flush - arrival);
        if (now > 2) early.push_back(flush - arrival);
    }
    return early;
}

TEST(StatePacer, SendsSoThatStatesComeJustBeforeTheRelaysFlushWhateverTheFramesAndTheLine) {
    const struct {
        double frame, oneWay, framePhase;
    } cases[] = {{1.0 / 60, 0.0004, 0},
                 {1.0 / 60, 0.0004, 0.009},
                 {1.0 / 60, 0.07, 0.003},
                 {1.0 / 144, 0.02, 0.001},
                 {1.0 / 30, 0.0004, 0.02}};
    for (const auto& [frame, oneWay, framePhase] : cases) {
        const std::vector<double> early = settledArrivals(frame, oneWay, framePhase);
        ASSERT_GE(early.size(), 35u) << frame;
        for (const double seconds : early) {
            // Never late, and early by no more than a frame beyond the lead.
            EXPECT_GE(seconds, StatePacer::lead - 0.0005) << frame << " " << oneWay;
            EXPECT_LE(seconds, StatePacer::lead + frame + 0.0005) << frame << " " << oneWay;
        }
    }
}

TEST(StatePacer, AStateThatJustMissedAFlushMovesTheSendsALittleEarlier) {
    StatePacer pacer;
    pacer.sent(1.0, 1);
    const double before = *pacer.nextMoment();
    pacer.heard(1, 0.049);  // 1 ms after a flush: a little late, not 49 ms early.
    EXPECT_LT(*pacer.nextMoment(), before);
    EXPECT_GT(*pacer.nextMoment(), before - 0.005);
    pacer.heard(1, 0.049);  // A report is heard once.
    pacer.heard(99, 0.02);  // And one for a send that it never made, not at all.
    EXPECT_GT(*pacer.nextMoment(), before - 0.005);
}

}  // namespace
}  // namespace cs::net
