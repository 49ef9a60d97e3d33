/*
 * Checks how a car's state is packed for the network, which states are refused, and how a buffer
 * turns unevenly arriving snapshots into smooth motion. The buffer tests pass the clock in by
 * hand: add takes the time of sending and the time of arrival, and sample takes the time of
 * drawing. Nothing waits for real time, so lag, loss and jitter are plain arithmetic and repeat
 * exactly.
 */
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

#include "multiplayer/room/snapshot_buffer.h"

namespace cs {
namespace {

CarSnapshot movingAt(Vec3 position, Vec3 velocity) {
    CarSnapshot snapshot;
    snapshot.position = position;
    snapshot.rotation = euler(0, 30, 0);
    snapshot.velocity = velocity;
    return snapshot;
}

TEST(CarSnapshot, PacksIntoFewBytesAndBackWithinItsSteps) {
    CarSnapshot sent;
    sent.position = {-812.25f, 14.5f, 3071.75f};
    sent.rotation = glm::normalize(euler(-4, 137, 11));
    sent.velocity = {31.237f, -0.42f, -18.9f};
    sent.steer = -27.35f;
    sent.wheelSpin = {88.3f, 142.6f};
    sent.smoke = {true, false};
    sent.placings = 3;

    const std::optional<CarSnapshot> back = unpack(pack(sent));
    ASSERT_TRUE(back);
    // Position must come back exactly, and quarters of a metre have an exact float form. Velocity,
    // steering, wheel spin and rotation are compared with a tolerance because packing may round
    // them.
    EXPECT_EQ(back->position, sent.position);
    EXPECT_LT(glm::length(back->velocity - sent.velocity), 0.01f);
    EXPECT_NEAR(back->steer, sent.steer, 0.01f);
    EXPECT_NEAR(back->wheelSpin[1], sent.wheelSpin[1], 0.05f);
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle between the two, so this bound allows an error of
    // 0.1 degrees.
    EXPECT_GT(std::abs(glm::dot(back->rotation, sent.rotation)), std::cos(glm::radians(0.05f)));
    EXPECT_EQ(back->smoke, sent.smoke);
    EXPECT_EQ(back->placings, 3);
}

TEST(CarSnapshot, WhatNoCarDoesIsRefused) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    const CarSnapshot fine = movingAt({10, 2, 40}, {0, 0, 30});
    const struct {
        const char* what;
        void (*spoil)(CarSnapshot&);
    } cases[] = {
        {"a position that is not a number", [](CarSnapshot& s) { s.position.x = nan; }},
        {"an infinite position", [](CarSnapshot& s) { s.position.z = -inf; }},
        {"a place far off every map", [](CarSnapshot& s) { s.position.y = 1e6f; }},
        {"a speed no car has",
         [](CarSnapshot& s) {
             s.velocity = {0, 0, 400};
         }},
        {"a rotation that is no rotation", [](CarSnapshot& s) { s.rotation = Quat(0, 0, 0, 0); }},
        {"a steering lock past the wheel arches", [](CarSnapshot& s) { s.steer = 120; }},
        {"wheels spinning like a turbine", [](CarSnapshot& s) { s.wheelSpin[0] = nan; }},
    };
    EXPECT_TRUE(plausible(fine));
    for (const auto& [what, spoil] : cases) {
        CarSnapshot bad = fine;
        spoil(bad);
        EXPECT_FALSE(plausible(bad)) << what;
        // A new buffer holds nothing that could make the snapshot old or repeated, so a refusal
        // here comes from its content.
        EXPECT_FALSE(SnapshotBuffer().add(bad, 1, 1)) << what;
    }

    auto bytes = pack(fine);
    EXPECT_FALSE(unpack(std::span(bytes).first(20))) << "short";
    const std::uint32_t nanBits = 0x7fc00000;
    // Overwrites the first four packed bytes, which hold part of the position. The length stays
    // right, so unpack has to look at the values as well.
    std::memcpy(bytes.data(), &nanBits, 4);
    EXPECT_FALSE(unpack(bytes)) << "a position that is not a number, on the wire";
}

/// A car at a steady 30 m/s, sent 20 times a second with the lag swinging by 30 ms and one in twenty lost.
TEST(SnapshotBuffer, ACarSentWithJitterAndLossGlidesAtItsOwnSpeed) {
    SnapshotBuffer buffer;
    const Vec3 velocity{0, 0, 30};
    constexpr double frame = 1.0 / 60;
    std::optional<Vec3> lastDrawn;
    double nextSend = 0;
    int sent = 0;
    struct InFlight {
        double arrives, sentAt;
    };
    std::vector<InFlight> flying;
    float worstStep = 0;
    for (double now = 0; now < 10; now += frame) {
        while (nextSend <= now) {
            // Snapshots 7, 27, 47 and so on are lost. Their send time still passes, which leaves a
            // gap of 0.1 s between the neighbours.
            if (++sent % 20 != 7) {
                // The lag runs from 0.07 to 0.13 s. Between neighbours it changes by at most about
                // 0.045 s, less than the 0.05 s between sends, so no snapshot overtakes another.
                const double jitter = 0.03 * std::sin(sent * 1.7);
                flying.push_back({nextSend + 0.1 + jitter, nextSend});
            }
            nextSend += 0.05;
        }
        // The predicate delivers as well as selects: a snapshot that has arrived goes into the
        // buffer and then leaves the list.
        std::erase_if(flying, [&](const InFlight& f) {
            if (f.arrives > now) return false;
            buffer.add(movingAt(velocity * static_cast<float>(f.sentAt), velocity), f.sentAt, now);
            return true;
        });
        if (const auto drawn = buffer.sample(now)) {
            if (lastDrawn) worstStep = std::max(worstStep, glm::length(drawn->position - *lastDrawn));
            lastDrawn = drawn->position;
        }
    }
    // At 30 m/s a frame covers 0.5 m, so no drawn step may reach 0.575 m. A stall followed by a
    // catch-up would break that limit.
    const auto steady = static_cast<float>(30 * frame);
    EXPECT_LT(worstStep, steady * 1.15f);
    ASSERT_TRUE(lastDrawn);
    // Behind the newest by the least lag and the playout delay, give or take the jitter.
    EXPECT_NEAR(lastDrawn->z, 30 * (10 - 0.07 - 0.12), 30 * 0.05);
}

TEST(SnapshotBuffer, GuessesOnlyAShortWayPastTheNewest) {
    SnapshotBuffer buffer({.delay = 0.1, .longestGuess = 0.2});
    buffer.add(movingAt({0, 0, 0}, {0, 0, 10}), 0, 0);
    buffer.add(movingAt({0, 0, 0.5f}, {0, 0, 10}), 0.05, 0.05);
    std::optional<CarSnapshot> drawn;
    for (double now = 0.05; now < 3; now += 0.02) drawn = buffer.sample(now);
    // The newest snapshot is at 0.5 m and moves at 10 m/s. A guess of 0.2 s adds 2 m, and the car
    // must still stand at 2.5 m almost three seconds later.
    EXPECT_NEAR(drawn->position.z, 0.5f + 10 * 0.2f, 1e-3f);
}

TEST(SnapshotBuffer, OldOrRepeatedSnapshotsAreDropped) {
    SnapshotBuffer buffer;
    EXPECT_TRUE(buffer.add(movingAt({}, {}), 1.0, 1.1));
    // Age goes by the time of sending: both late ones arrive after the first, but were sent at the
    // same moment or earlier.
    EXPECT_FALSE(buffer.add(movingAt({5, 0, 0}, {}), 1.0, 1.2));
    EXPECT_FALSE(buffer.add(movingAt({5, 0, 0}, {}), 0.9, 1.2));
    EXPECT_EQ(buffer.size(), 1u);
}

TEST(SnapshotBuffer, ACarPutBackIsNotDrawnOnItsWayThere) {
    SnapshotBuffer buffer({.delay = 0.1});
    CarSnapshot fallen = movingAt({0, -50, 0}, {});
    CarSnapshot putBack = movingAt({100, 3, 0}, {});
    // The changed count of placings marks the move as a jump, not as driving.
    putBack.placings = 1;
    buffer.add(fallen, 0, 0);
    buffer.add(putBack, 0.05, 0.05);
    // With a delay of 0.1 s these frames pass through the interval between the two snapshots,
    // where blending would draw the car at some x between 0 and 100.
    for (double now = 0.05; now < 0.6; now += 1.0 / 60) {
        const Vec3 at = buffer.sample(now)->position;
        EXPECT_TRUE(at == fallen.position || at == putBack.position) << at.x;
    }
}

}  // namespace
}  // namespace cs
